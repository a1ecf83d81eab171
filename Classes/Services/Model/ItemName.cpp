/*
 * Finds the wording for an item type in a constant table; the returned pointer stays valid for the
 * whole run.
 */
#include "Services/Model/ItemName.h"

#include <algorithm>

namespace {

// The columns follow the field order of ItemName, so reordering the fields would silently swap the
// words.
constexpr ItemName names[] = {
    {ItemType::Coins, "Coin", "Coins", "Coins", "Coin", "coins"},
    {ItemType::Chips, "Chip", "Chips", "Chips", "Chip", "chips"},
    {ItemType::Keys, "Key", "Keys", "Keys", "Key", "keys"},
    {ItemType::Power, "Power", "Power", "Powers", "Power", "Power"},
    {ItemType::Tokens, "Gem", "Gems", "Gems", "Treasure Token", nullptr},
    {ItemType::Treasure, "Treasure", "Treasure", "Treasure", "Treasure", nullptr},
    {ItemType::Dauber, "Dauber", "Daubers", "Daubers", "Dauber", nullptr},
    {ItemType::Frame, "Avatar Frame", "Avatar Frames", "Avatar Frames", "Avatar Frame", nullptr},
    {ItemType::Wildcard, "Wild Card", "Wild Cards", "Wild Cards", "Wild Card", nullptr},
};

} // namespace

const ItemName* ItemName::of(ItemType type) {
    const auto* found = std::ranges::find(names, type, &ItemName::type);
    // RewardMultiplier, for one, has no row and gives null, so callers must check.
    return found == std::end(names) ? nullptr : found;
}
