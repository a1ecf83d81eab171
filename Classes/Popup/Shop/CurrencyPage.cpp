/*
 * Keeps what differs between the currency pages in a constant table, so that a page can read its
 * texts, actions and loading behaviour from a row instead of branching on the type. `of` picks the
 * row and hands out a reference into the table, which stays valid for the whole run. `amountText`
 * then words an item's amount with the units of that row.
 */
#include "Popup/Shop/CurrencyPage.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Loading = CurrencyPage::Loading;

// A field that a row leaves out takes its default from the struct: the Power row has no shortage
// text and gets "", and `storeBuyAction` repeats the row's own `buyAction` unless it is named, as
// only Power does.
constexpr CurrencyPage pages[] = {
    {.type = ItemType::Coins,
     .name = "Coin",
     .plural = "Coins",
     .balanceLabel = "_coinLabel",
     .defaultImage = "default_coin.png",
     .defaultUnit = "Coin",
     .checkedCurrency = ItemType::Tokens,
     .openLabel = "coins",
     .buyAction = "buy-coins",
     .askAction = "rq-coins",
     .shortageText = "You are running low on coins. Get more now!",
     .loading = Loading::AfterStart,
     .campaignPlaceId = 6,
     .logs = true},
    {.type = ItemType::Chips,
     .name = "Chip",
     .plural = "Chips",
     .balanceLabel = "_chipLabel",
     .defaultImage = "default_chip.png",
     .defaultUnit = "Chip",
     .checkedCurrency = ItemType::Tokens,
     .openLabel = "chips",
     .buyAction = "buy-chips",
     .askAction = "rq-chip",
     .shortageText = "You don't have enough chips to enter the room. Get more now!",
     .shortageShift = 60,
     .loading = Loading::Never,
     .campaignPlaceId = 5,
     .logs = true},
    {.type = ItemType::Tokens,
     .name = "Token",
     .plural = "Tokens",
     .balanceLabel = "_tokenLabel",
     .defaultImage = "default_token.png",
     .slideArea = {.x = 78, .width = 418, .firstTileX = 83},
     .defaultUnit = "Token",
     .checkedCurrency = ItemType::Coins,
     .openLabel = "tokens",
     .buyAction = "buy-tokens",
     .askAction = "rq-token",
     .shortageText = "You are running low on gems. Get more now!",
     .loading = Loading::AtTap},
    {.type = ItemType::Keys,
     .name = "Key",
     .plural = "Keys",
     .balanceLabel = "_currentKeyText",
     .defaultImage = "default_key.png",
     .storePictureFolder = "popup/package/key_package/",
     .defaultUnit = "Keys",
     .singularUnit = "Key",
     .pluralUnit = "Keys",
     .checkedCurrency = ItemType::Coins,
     .openLabel = "keys",
     .buyAction = "buy-keys",
     .askAction = "rq-key",
     .shortageText = "You don't have key to open the chest. Get more now!",
     .loading = Loading::Never},
    {.type = ItemType::Power,
     .name = "Power",
     .plural = "Powers",
     .balanceLabel = "_powerCountLabel",
     .defaultImage = "default_power.png",
     .defaultUnit = "Power",
     .singularUnit = "Power",
     .pluralUnit = "Powers",
     .checkedCurrency = ItemType::Coins,
     .openLabel = "power",
     .buyAction = "buy-power",
     .storeBuyAction = "buy-free-cell",
     .askAction = "rq-power",
     .loading = Loading::AtTap},
};

} // namespace

// The result of the search is used unchecked, so a new currency needs its row here before its type
// is passed in.
const CurrencyPage& CurrencyPage::of(ItemType type) {
    return *std::ranges::find(pages, type, &CurrencyPage::type);
}

std::string CurrencyPage::amountText(const Item& item) const {
    std::string unit = item.unit.empty() ? defaultUnit : item.unit;
    // The null test comes first because a string must not be compared with a null pointer. On the
    // Keys page an item without a unit starts as "Keys", which matches the plural: an amount of 1
    // gives "1 Key", 5 gives "5 Keys". A unit outside the pair is left as it is.
    if (singularUnit && (unit == singularUnit || unit == pluralUnit))
        unit = item.oriAmount == 1 ? singularUnit : pluralUnit;
    return fmt::format("{} {}", item.oriAmount, unit);
}
