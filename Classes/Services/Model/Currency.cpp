/*
 * Looks up a currency's icon, shop tab and balance function by item type in one constant table,
 * with fallbacks for types that have no row.
 */
#include "Services/Model/Currency.h"

#include "Services/PlayerState/UserUtils.h"

#include <algorithm>

namespace {

// Each type here also needs a row in ItemName's table, because Currency::name() dereferences that
// lookup unchecked.
constexpr Currency currencies[] = {
    {ItemType::Coins, "coin.png", ShopTab::Coins, &UserUtils::getCoinCount},
    {ItemType::Chips, "chip.png", ShopTab::Chips, &UserUtils::getChipCount},
    {ItemType::Keys, "ticket.png", ShopTab::Keys, &UserUtils::getKeyOwned},
    {ItemType::Power, "thunderbox.png", ShopTab::Power, &UserUtils::getPowerItemOwned},
    {ItemType::Tokens, "token.png", ShopTab::Tokens, &UserUtils::getTreasureChipCount},
};

} // namespace

const Currency* Currency::of(ItemType type) {
    const auto* found = std::ranges::find(currencies, type, &Currency::type);
    return found == std::end(currencies) ? nullptr : found;
}

int balanceOf(ItemType type) {
    const Currency* currency = Currency::of(type);
    return currency ? currency->balance() : 0;
}

ShopTab shopTabFor(ItemType type) {
    const Currency* currency = Currency::of(type);
    // Treasure has no row, for example, and so leads to SpecialOffers.
    return currency ? currency->shopTab : ShopTab::SpecialOffers;
}
