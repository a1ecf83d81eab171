/*
 * Paints a dauber's tile by state: the level that unlocks it, its price, or whether it is in use.
 * The ink is applied apart from the state, as a tint on the picture, so either can change without
 * the other.
 */
#include "UserProfile/UserProfileDauberNode.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float captionAlone = 34;
constexpr float captionAfterIcon = 42;

// Null for other types; show then hides the icon.
const char* priceIcon(ItemType type) {
    if (type == ItemType::Coins)
        return "coin6.png";
    return type == ItemType::Chips ? "chip6.png" : nullptr;
}

} // namespace

UserProfileDauberNode* UserProfileDauberNode::create(int iid, DauberState state, DauberColor color, int unlockLevel,
                                                     ItemType priceType, int price) {
    return make<UserProfileDauberNode>(iid, state, color, unlockLevel, priceType, price);
}

bool UserProfileDauberNode::init(int iid, DauberState state, DauberColor color, int unlockLevel, ItemType priceType,
                                 int price) {
    // Stored before setState, which writes the level or the price into the caption.
    _unlockLevel = unlockLevel;
    _priceType = priceType;
    _price = price;
    auto& frames = SpriteFrameCache::shared();
    // The picture is looked up in this sheet, so it has to be loaded first.
    frames.addSheet("dauber.plist");
    if (!initTile(iid, frames.getFrame(fmt::format("{}.png", iid)), "ccbi/UserProfileDauberNode.ccbi", "_dauber"))
        return false;
    setState(state);
    setColor(color);
    return true;
}

void UserProfileDauberNode::setState(DauberState state) {
    _state = state;
    switch (state) {
    case DauberState::Locked:
        return show({lockedBackground, nullptr, fmt::format("Lv {}", _unlockLevel), captionAlone});
    case DauberState::Buyable:
        return show({forSaleBackground, priceIcon(_priceType), std::to_string(_price), captionAfterIcon});
    case DauberState::Active:
        return show({ownedBackground, nullptr, "Active", captionAlone, true});
    case DauberState::Owned:
        return show({ownedBackground, nullptr, "Use", captionAlone});
    }
}

void UserProfileDauberNode::setColor(DauberColor color) {
    // Ink 3 gives the third colour, {77, 211, 1}; a number such as 0 or 6 has no tint and gives
    // white.
    _picture->setColor(tintOf(color).value_or(colors::white));
}
