/*
 * Declares a popup whose many factories differ only in which parts they take and which defaults
 * they fill in. All of them describe the result as a Content, from which one private path builds
 * the popup, so a new variant needs only another Content. The caller makes the buttons and their
 * tap handlers; this class adds the captions and places them.
 */
#pragma once

#include "Popup/Popup.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

/// A message with an optional title and up to two buttons, which the caller supplies and which are captioned here.
/// Most callers want `Message`, which makes the buttons too.
class GenericPopup final : public Popup {
public:
    using Text = const std::string&;
    using Button = engine::MenuItem*;

    [[nodiscard]] static GenericPopup* create(bool withClose) { return engine::make<GenericPopup>(withClose); }
    // The plain init gives a popup with a close button.
    bool init() override { return init(true); }
    bool init(bool withClose);

    // Has no buttons of its own, so without withClose it offers the player nothing to tap.
    [[nodiscard]] static GenericPopup* createWithText(Text title, Text text, bool withClose);
    [[nodiscard]] static GenericPopup* createWithText1Btn(Button button, Text text, bool withClose);
    [[nodiscard]] static GenericPopup* createWithText1BtnWithTitle(Button button, Text text, Text caption,
                                                                   bool withClose);
    [[nodiscard]] static GenericPopup* createWithTopIconText1Btn(Text title, Button button, Text text, bool withClose);
    [[nodiscard]] static GenericPopup* createWithTopIconText1BtnWithTitle(Text title, Button button, Text text,
                                                                          Text caption, bool withClose);
    [[nodiscard]] static GenericPopup* createWithText2Btn(Button left, Button right, Text text, bool withClose);
    [[nodiscard]] static GenericPopup* createWithText2BtnWithTitle(Button left, Button right, Text text,
                                                                   Text leftCaption, Text rightCaption, bool withClose);
    // Here withClose comes before the captions, while the WithTitle variants take it last. This
    // one also sets the buttons slightly further apart.
    [[nodiscard]] static GenericPopup* createWithTopIconText2Btn(Text title, Button left, Button right, Text text,
                                                                 bool withClose, Text leftCaption, Text rightCaption);
    [[nodiscard]] static GenericPopup* createWithTopIconText2BtnWithTitle(Text title, Button left, Button right,
                                                                          Text text, Text leftCaption,
                                                                          Text rightCaption, bool withClose);
    [[nodiscard]] static GenericPopup* createWithSideTopIconsText2Btn(engine::Sprite* icon, Text title, Button left,
                                                                      Button right, Text text, bool withClose);
    [[nodiscard]] static GenericPopup* createWithSideTopIconsText2BtnWithTitle(engine::Sprite* icon, Text title,
                                                                               Button left, Button right, Text text,
                                                                               Text leftCaption, Text rightCaption,
                                                                               bool withClose);

    /// Lets the buttons work while the loading indicator shows.
    void updateMenu();

private:
    // The caption is drawn onto the item, so the item should come with its pictures but without a
    // text.
    struct CaptionedButton {
        Button item;
        std::string caption;
    };
    // Some factories fill this by position, as in {title, text, belowTitle, ...}, so the order of
    // the fields is part of the contract: add new ones at the end and give them a default.
    struct Content {
        std::string title = {};
        std::string text;
        // How far the text lies below the centre, which makes room for a title.
        float textDrop = 0;
        std::vector<CaptionedButton> buttons = {};
        // Added on both sides, so 5 widens the gap between two buttons by 10. It has no effect on
        // a single button.
        float extraSpread = 0;
        // Added as it is, so the caller sets its position beforehand. Null means no icon.
        engine::Sprite* sideIcon = nullptr;
    };

    [[nodiscard]] static GenericPopup* createWith(const Content& content, bool withClose);
    void layOut(const Content& content);
    void addButtons(const Content& content, engine::Vec2 position);
    // The position is that of the whole menu; the items' own positions count from it.
    void addMenu(const std::vector<engine::MenuItem*>& items, engine::Vec2 position);
};
