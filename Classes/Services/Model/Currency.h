#pragma once

#include "Services/Model/ItemName.h"

enum class ShopTab { None = 0, SpecialOffers = 1, Chips = 2, Coins = 3, Power = 4, Tokens = 5, Keys = 6 };

/// One of the five things of which the player holds a plain count: coins, chips, keys, power items and gems.
struct Currency final {
    /// Null for every other item type.
    [[nodiscard]] static const Currency* of(ItemType type);

    [[nodiscard]] const ItemName& name() const { return *ItemName::of(type); }
    /// "Gem" below two, else "Gems".
    [[nodiscard]] const char* nameFor(int amount) const { return amount < 2 ? name().one : name().counted; }

    ItemType type;
    const char* icon; ///< A frame of "icon.plist".
    ShopTab shopTab;
    int (*balance)();
};

/// 0 for what is no currency.
[[nodiscard]] int balanceOf(ItemType type);
/// Whatever is no currency is sold among the special offers.
[[nodiscard]] ShopTab shopTabFor(ItemType type);
