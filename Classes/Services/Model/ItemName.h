#pragma once

#include "Services/Model/ItemType.h"

/// What the game calls an item type. The places that name one have always differed in a word or two; the words stand
/// here side by side, so that each place keeps its own and none keeps a list.
struct ItemName final {
    ItemType type;
    const char* one;     ///< A single one: "Gem".
    const char* many;    ///< In the lobby's rewards and the offer of more balls: "Gems", and "Power" however many.
    const char* counted; ///< After a count in the shop: "3 Powers".
    const char* reward;  ///< In the achievements' rewards, which add an "s" beyond one: "Treasure Token".
    const char* bonus;   ///< In the tournament's entry bonus: "coins". Null where the item's own name is used.

    /// Null for a type that has no name of its own.
    [[nodiscard]] static const ItemName* of(ItemType type);
};
