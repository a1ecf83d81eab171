/*
 * Lays out message popups in code instead of from a layout file. Each createWith... variant packs
 * its arguments into a Content and passes it to createWith, which first creates the frame and the
 * optional close button through init, then lets layOut add icon, title, text and buttons.
 * Everything goes into _popupContainerLayer, and positions are counted from the centre of the
 * popup, except that of the close button, which follows the frame's size.
 */
#include "Popup/Common/GenericPopup.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

constexpr float belowTitle = 20;
constexpr float textWidth = 350;

// Callers set one of the two widths and pass 0 for the other: body text wraps at wrapWidth and
// keeps its size, while titles and captions stay on one line and shrink to fit shrinkWidth.
void addCentredLabel(Node* parent, const std::string& text, const char* font, Vec2 position, float wrapWidth,
                     float shrinkWidth) {
    auto* label = BitmapLabel::create(text, font, wrapWidth, TextAlignment::Center);
    if (!label)
        return;
    label->setShrinkWidth(shrinkWidth);
    label->setPosition(position);
    parent->addChild(label);
}

} // namespace

bool GenericPopup::init(bool withClose) {
    if (!Popup::init())
        return false;
    _popupContainerLayer = Layer::create();
    addChild(_popupContainerLayer);

    SpriteFrameCache::shared().addSheet("popupType1.plist");
    auto* frame = Sprite::createOrEmpty("bg4.png");
    frame->setPosition(getContentSize().center());
    _popupContainerLayer->addChild(frame);

    if (withClose) {
        auto* close = MenuItem::create("close_pop.png", "close_pop_press.png", handler(&Popup::removePopup));
        close->setName("close");
        // Measured from the frame picture, so another picture moves the button: a frame of 400 by
        // 200 puts it at (471, 297).
        addMenu({close}, {frame->getContentSize().width + 71, frame->getContentSize().height + 97});
    }
    return true;
}

GenericPopup* GenericPopup::createWith(const Content& content, bool withClose) {
    GenericPopup* popup = create(withClose);
    popup->layOut(content);
    return popup;
}

void GenericPopup::layOut(const Content& content) {
    const Vec2 centre = getContentSize().center();
    // An icon pushes title and buttons 26 to the right, but the body text stays centred. With the
    // centre at (400, 240), the title lands at (426, 286) with an icon and at (400, 286) without.
    const float shift = content.sideIcon ? 26 : 0;
    if (content.sideIcon)
        _popupContainerLayer->addChild(content.sideIcon);
    if (!content.title.empty())
        addCentredLabel(_popupContainerLayer, content.title, "ag_book_48_o2_blue.fnt", centre + Vec2(shift, 46), 0,
                        textWidth);
    addCentredLabel(_popupContainerLayer, content.text, "ag_book_26_o2_blue.fnt", centre - Vec2(0, content.textDrop),
                    textWidth, 0);
    if (!content.buttons.empty())
        addButtons(content, centre + Vec2(shift, -66));
}

void GenericPopup::addButtons(const Content& content, Vec2 position) {
    constexpr float captionMargin = 12;
    std::vector<MenuItem*> items;
    for (const auto& [item, caption] : content.buttons) {
        const Size size = item->getContentSize();
        // The caption is a child of its button, so it moves along when the pair is spread below.
        addCentredLabel(item, caption, "ag_book_32_o2_blue.fnt", size.center(), 0, size.width - captionMargin);
        items.push_back(item);
    }
    // Both items start from the same place and move apart by a quarter of their summed widths,
    // which makes them just touch. Widths of 120 and 140 give 65 each way, and an extraSpread of 5
    // makes it 70, a gap of 10. A single button stays in the middle.
    if (items.size() == 2) {
        const Vec2 spread(
            (items[0]->getContentSize().width + items[1]->getContentSize().width) / 4 + content.extraSpread, 0);
        items[0]->setPosition(items[0]->getPosition() - spread);
        items[1]->setPosition(items[1]->getPosition() + spread);
    }
    addMenu(items, position);
}

void GenericPopup::addMenu(const std::vector<MenuItem*>& items, Vec2 position) {
    constexpr int zOrder = 100;
    auto* menu = Menu::create();
    for (MenuItem* item : items)
        menu->addChild(item);
    menu->setPosition(position);
    // The high order keeps the buttons above the frame, labels and icon, which are added without
    // one.
    _popupContainerLayer->addChild(menu, zOrder);
}

// Reaches only menus that lie directly in the container at the time of the call, the close
// button's menu among them. A menu added later keeps its own priority, so call this after the
// popup is laid out.
void GenericPopup::updateMenu() {
    constexpr int aheadOfLoadingMask = -228;
    for (Node* child : _popupContainerLayer->getChildren()) {
        if (const auto* menu = dynamic_cast<Menu*>(child))
            setTargetChildTouchPriority(menu, aheadOfLoadingMask);
    }
}

GenericPopup* GenericPopup::createWithText(Text title, Text text, bool withClose) {
    return createWith({.title = title, .text = text}, withClose);
}

GenericPopup* GenericPopup::createWithText1Btn(Button button, Text text, bool withClose) {
    return createWithText1BtnWithTitle(button, text, "Ok", withClose);
}

GenericPopup* GenericPopup::createWithText1BtnWithTitle(Button button, Text text, Text caption, bool withClose) {
    // With no title the text keeps a textDrop of 0 and sits exactly in the centre.
    return createWith({.text = text, .buttons = {{button, caption}}}, withClose);
}

GenericPopup* GenericPopup::createWithTopIconText1Btn(Text title, Button button, Text text, bool withClose) {
    return createWithTopIconText1BtnWithTitle(title, button, text, "Ok", withClose);
}

GenericPopup* GenericPopup::createWithTopIconText1BtnWithTitle(Text title, Button button, Text text, Text caption,
                                                               bool withClose) {
    return createWith({title, text, belowTitle, {{button, caption}}}, withClose);
}

GenericPopup* GenericPopup::createWithText2Btn(Button left, Button right, Text text, bool withClose) {
    return createWithText2BtnWithTitle(left, right, text, "Yes", "No", withClose);
}

GenericPopup* GenericPopup::createWithText2BtnWithTitle(Button left, Button right, Text text, Text leftCaption,
                                                        Text rightCaption, bool withClose) {
    // The empty title is left out by layOut, yet the text still sits 20 below the centre, unlike
    // in the one-button form without a title.
    return createWithTopIconText2BtnWithTitle("", left, right, text, leftCaption, rightCaption, withClose);
}

GenericPopup* GenericPopup::createWithTopIconText2Btn(Text title, Button left, Button right, Text text, bool withClose,
                                                      Text leftCaption, Text rightCaption) {
    return createWith({title, text, belowTitle, {{left, leftCaption}, {right, rightCaption}}, 5}, withClose);
}

GenericPopup* GenericPopup::createWithTopIconText2BtnWithTitle(Text title, Button left, Button right, Text text,
                                                               Text leftCaption, Text rightCaption, bool withClose) {
    // A null icon means that nothing is shifted to make room for one.
    return createWithSideTopIconsText2BtnWithTitle(nullptr, title, left, right, text, leftCaption, rightCaption,
                                                   withClose);
}

GenericPopup* GenericPopup::createWithSideTopIconsText2Btn(Sprite* icon, Text title, Button left, Button right,
                                                           Text text, bool withClose) {
    return createWithSideTopIconsText2BtnWithTitle(icon, title, left, right, text, "Yes", "No", withClose);
}

GenericPopup* GenericPopup::createWithSideTopIconsText2BtnWithTitle(Sprite* icon, Text title, Button left, Button right,
                                                                    Text text, Text leftCaption, Text rightCaption,
                                                                    bool withClose) {
    return createWith({title, text, belowTitle, {{left, leftCaption}, {right, rightCaption}}, 0, icon}, withClose);
}
