/*
 * Pins down the words that the lobby, the achievements and the currency table use for the same
 * items, in singular and plural.
 */
#include "Inventory/InventoryHomeLayer.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "Services/Model/Currency.h"

#include <gtest/gtest.h>

namespace {

// The lobby, the achievements and the shop have always named some items differently, and must go on doing so.
TEST(ItemNames, EachPlaceKeepsItsOwnWords) {
    // The third column is the lobby's word and the fourth the achievements'. Merging the two
    // lookups would break the token and experience rows, where they differ for the same amount.
    const std::tuple<ItemType, int, const char*, const char*> cases[] = {
        {ItemType::Power, 2, "Power", "Powers"},
        {ItemType::Tokens, 1, "Gem", "Treasure Token"},
        {ItemType::Tokens, 2, "Gems", "Treasure Tokens"},
        {ItemType::Treasure, 3, "Treasure", "Treasures"},
        {ItemType::Frame, 2, "Avatar Frames", "Avatar Frames"},
        {ItemType::Experience, 2, "Reward", "Rewards"},
    };
    for (const auto& [type, amount, lobby, achievement] : cases) {
        EXPECT_EQ(InventoryHomeLayer::getItemnameFromReward(type, amount), lobby) << static_cast<int>(type);
        EXPECT_EQ(AchievementsPopupLayer::getRewardString(type, amount), achievement) << static_cast<int>(type);
    }
    // nameFor gives a C string, so its text is compared rather than its address.
    EXPECT_STREQ(Currency::of(ItemType::Power)->nameFor(3), "Powers");
    EXPECT_STREQ(Currency::of(ItemType::Tokens)->nameFor(1), "Gem");
}

} // namespace
