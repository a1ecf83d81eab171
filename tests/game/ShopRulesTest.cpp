/*
 * Checks two text rules of the shop: which package tags get a badge picture, and how an amount is
 * joined with its unit.
 */
#include "Popup/Shop/CurrencyPage.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopRules, OnlyTheListedTagsHaveABadge) {
    // Tags match as a whole. 5 is padded to 05.png, but the tag 05%_more itself is not listed and
    // gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"best_value", "bestvalue.png"},
        {"5%_more", "05.png"},
        {"95%_more", "95.png"},
        {"100%_more", "100.png"},
        {"150%_more", "150.png"},
        {"200%_more", "200.png"},
        {"7%_more", ""},
        {"105%_more", ""},
        {"05%_more", ""},
        {"", ""},
    };
    for (const auto& [tag, frame] : cases)
        EXPECT_EQ(ShopPackageNode::badgeFor(tag), frame) << tag;
}

TEST(ShopRules, UnitsOfKeysAndPowersAgreeWithTheAmount) {
    // Key and power units follow the amount whether the item's unit is plural or empty. A unit of
    // another wording is kept as it is, hence 2 Bolt, and tokens get no plural.
    const std::tuple<ItemType, int, const char*, const char*> cases[] = {
        {ItemType::Keys, 1, "Keys", "1 Key"},      {ItemType::Keys, 5, "", "5 Keys"},
        {ItemType::Power, 3, "Power", "3 Powers"}, {ItemType::Power, 1, "", "1 Power"},
        {ItemType::Power, 2, "Bolt", "2 Bolt"},    {ItemType::Tokens, 5, "", "5 Token"},
    };
    for (const auto& [type, amount, unit, text] : cases) {
        Item item;
        item.oriAmount = amount;
        item.unit = unit;
        EXPECT_EQ(CurrencyPage::of(type).amountText(item), text);
    }
}

} // namespace
