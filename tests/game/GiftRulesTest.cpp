#include "Popup/Social/GiftRules.h"

#include "Services/Model/Item.h"

#include <gtest/gtest.h>

namespace {

TEST(GiftRules, SuggestsTheFirstFriendsWhoHaveHadNoGift) {
    std::vector<FBFriend> friends;
    for (int id = 1; id <= 30; ++id)
        friends.push_back({"me", std::to_string(id), "Friend"});

    const auto rows = gifts::suggestionsFor("me", friends, {"1", "3"});

    ASSERT_EQ(rows.size(), 21U);
    EXPECT_EQ(rows.front().fromFbId, "2");
    EXPECT_EQ(rows.back().fromFbId, "23");
}

TEST(GiftRules, CutsLongNamesBetweenCharactersAndNamesAnUnknownItem) {
    FBGiftNotification row;
    row.type = FB_APPREQUEST_TYPE::Gift;
    row.fromFbName = "Maximilian Oberhuber";
    EXPECT_EQ(gifts::rowText(row, {}), "Maximilian Obe.. sent you a gift");

    row.type = gifts::suggestion;
    row.fromFbName = "{}%s Ana MariÁngel";
    EXPECT_EQ(gifts::rowText(row, {}), "Send a gift to {}%s Ana Mari..");
}

} // namespace
