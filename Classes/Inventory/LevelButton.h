/*
 * Holds the state of one lobby tile and the nodes that show it. The setters only store, so many
 * values can change for a single redraw. Which values appear depends on kind and lock: a price for
 * a locked secret room, a level for other locked ones, the countdown for an unlocked tournament
 * and collection figures for the rest.
 */
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One room in the lobby's carousel, centred on its position. Call `updateContent` after changing what it shows.
class LevelButton final : public engine::Node {
public:
    // Empty serves both the tiles at the carousel's ends and rooms with nothing to unlock them.
    enum class Kind { Empty = 0, Normal = 1, Tournament = 2, Secret = 3 };

    [[nodiscard]] static LevelButton* create() { return engine::make<LevelButton>(); }
    bool init() override;

    void updateContent();
    void getFocus();
    void loseFocus();

    [[nodiscard]] int getRoomId() const { return _roomId; }
    void setRoomId(int roomId) { _roomId = roomId; }
    [[nodiscard]] bool getLocked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }
    [[nodiscard]] int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    [[nodiscard]] Kind getRoomType() const { return _kind; }
    void setRoomType(Kind kind) { _kind = kind; }
    [[nodiscard]] int getOrder() const { return _order; }
    // Used for sorting the tiles before the carousel is made; drawing ignores it.
    void setOrder(int order) { _order = order; }
    [[nodiscard]] int getUserCollectionId() const { return _collectionId; }
    // Kept for callers only, as no drawing step reads it.
    void setUserCollectionId(int collectionId) { _collectionId = collectionId; }
    [[nodiscard]] int getUserCollectionCount() const { return _collected; }
    void setUserCollectionCount(int count) { _collected = count; }
    [[nodiscard]] int getUserCollectionTotal() const { return _collectionTotal; }
    void setUserCollectionTotal(int total) { _collectionTotal = total; }
    /// The tournament's end by this device's clock.
    [[nodiscard]] int getCountdown() const { return _countdown; }
    // Zero or less means that no tournament is running, and the ribbon is left out.
    void setCountdown(int endTime) { _countdown = endTime; }
    [[nodiscard]] const std::string& getPriceString() const { return _price; }
    void setPriceString(std::string price) { _price = std::move(price); }

private:
    // Tells whether the tile has a picture; without one the other two steps are skipped.
    bool updateContentMain();
    void updateContentInformation();
    void updateContentRibbon();
    void showRibbon(const std::string& image);
    void addToRibbon(engine::Node* part, engine::Vec2 position);
    void updateLabel();
    void animateFocus(float scale, std::uint8_t imageOpacity, float detailSeconds);

    int _roomId = 0;
    // Locked until told otherwise.
    bool _locked = true;
    int _level = 0;
    Kind _kind = Kind::Empty;
    int _order = 0;
    int _collectionId = 0;
    int _collected = 0;
    int _collectionTotal = 0;
    int _countdown = 0;
    std::string _price;

    // They stay through every redraw, and with them the look of being in or out of focus.
    engine::RefPtr<engine::Sprite> _image;
    engine::RefPtr<engine::Node> _details;
    // Unlike the two nodes above, this is replaced whenever a redraw shows a ribbon.
    engine::RefPtr<engine::Sprite> _ribbon;
    // Set only when a tournament's countdown is drawn.
    engine::RefPtr<engine::Label> _timeLabel;
};
