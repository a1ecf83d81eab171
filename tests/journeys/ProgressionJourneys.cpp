/*
 * Plays a player's progress: achievements, tournament standings and results, the daily bonus, and
 * the announcement popups with their sharing. State is prepared on the server and reaches the
 * client in two ways: changePlayer serves a running session, while direct edits such as
 * finishTournament() are followed by logInAgain(), after which the results or the bonus come up.
 * Several journeys refuse or drop a request and then repeat the same tap, to show that the reward
 * is still on offer and is paid once.
 */
#include "AppDelegate.h"
#include "MainScene.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Progression/AchievementsCellLayer.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "Popup/Progression/CompletionPopupLayer.h"
#include "Popup/Progression/LevelUpPopupLayer.h"
#include "Popup/Progression/TournamentWinnerFullPopupLayer.h"
#include "Popup/Progression/TreasureEarnedPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "WaitingRoomLayer_i.h"
#include "tests/journeys/Journey.h"

namespace {

using testing::HasSubstr;

class ProgressionJourney : public Journey {
protected:
    // Goes back to the login screen within the same launch and enters as a guest again, so that
    // the popups that follow a login appear anew.
    void logInAgain() {
        AppDelegate::getMainScene()->goToPlayMethod();
        chooseGuest();
    }
    // Each drag moves 110 points upwards. Settling after it lets a page that the drag has asked
    // for arrive before the next one.
    void dragListUp(int times) {
        for (int done = 0; done < times; ++done) {
            drag({300, 80}, {300, 190}, 0.6);
            settle();
        }
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void show(Popup* popup, const std::string& picture) {
        ASSERT_TRUE(openPopup(popup, Popup::topmostParent()));
        advance(0.6);
        screenshot(picture);
    }
};

TEST_F(ProgressionJourney, AnAchievementIsClaimedThroughToItsTopLevel) {
    loginAsGuest();
    changePlayer([](server::Player& player) {
        player.statistics["bingo"] = 200;
        player.statistics["round_played"] = 2;
    });
    EXPECT_TRUE(sees(exactText("!")));
    tap("Achievements");
    aimAt("Claim");
    screenshot("achievements");

    // The refused claim must not use up the first level: after the notice is closed, the loop
    // still starts with the 300 coins.
    wire.refuse("achievement/claim_reward", "Not so fast.");
    tap("Claim");
    tap("close");
    for (const char* earned :
         {"300 Coins and 5 Chips!", "1500 Coins and 25 Chips!", "6000 Coins and 25 Treasure Tokens!"}) {
        tap("Claim");
        EXPECT_THAT(waitForDialog().message, HasSubstr(earned));
        answerDialog("OK");
    }
    screenshot("achievements-completed");
    EXPECT_TRUE(sees("_tick"));
    EXPECT_TRUE(seesText("Completed: 3/24"));
    // The three rewards add 300 + 1500 + 6000 = 7800 coins to the 5000 held before; the refused
    // claim adds nothing.
    EXPECT_EQ(server.player().coins, 12'800);
    EXPECT_EQ(UserUtils::getCoinCount(), 12'800);

    dragListUp(6);
    screenshot("achievements-time-limited");
    EXPECT_TRUE(seesText("Days"));
}

TEST_F(ProgressionJourney, AchievementsThatTheCatalogueLacksAreHarmless) {
    loginAsGuest();
    // Leaves two entries and gives the first an id that the catalogue does not have. One cell must
    // remain, and the total of 3 has to come from it alone.
    wire.editReply("user_achievement_list", [](Json::Value& reply) {
        Json::Value& list = reply["getinfo"]["user_achievement_list"];
        list.resize(2);
        list[0]["aid"] = 987654;
    });
    tap("Achievements");
    waitForText("Completed: 0/3");
    EXPECT_EQ(count(ofType<AchievementsCellLayer>()), 1);
    EXPECT_EQ(AchievementsPopupLayer::congratulation({}), "You've just earned this achievement!");
}

TEST_F(ProgressionJourney, StandingsPageToTheirEndAndPlayEntersTheRoom) {
    loginAsGuest();
    changePlayer([](server::Player& player) { player.name = "Ægir Þórsson 龍"; });
    // A rank of 0 is shown as "10000+".
    wire.editReply("tor_rank_list", [](Json::Value& reply) { reply["getinfo"]["tor_rank_list"]["self"]["rank"] = 0; });
    tap("tournamentButtonTapped");
    waitForText("(YOU)");
    EXPECT_TRUE(seesText("10000+"));
    advance(0.6);
    screenshot("tournament");

    // One page request is lost. After its error is closed, further dragging must ask again instead
    // of taking the list for finished.
    wire.spoil("tor_rank_list", Fault::Dropped);
    dragListUp(2);
    tap("_close");
    dragListUp(20);
    // Twenty drags are meant to reach the end of the list. Two more must then send nothing, which
    // shows that the end is remembered.
    const int asked = wire.count("tor_rank_list");
    EXPECT_GE(asked, 4);
    dragListUp(2);
    EXPECT_EQ(wire.count("tor_rank_list"), asked);

    tap("Reward");
    waitForText("4 - 10");
    screenshot("tournament-rewards");
    tap("Ranking");
    tap("_playNowButton");
    waitFor<WaitingRoomLayer_i>();
}

TEST_F(ProgressionJourney, AResultIsShownInFullAndClaimedOnce) {
    loginAsGuest();
    server.setTournamentScore(99);
    server.finishTournament();
    logInAgain();
    aimAt("Full list");
    screenshot("tournament-results");
    EXPECT_TRUE(seesText("( Champions' Hall )") && seesText("99 Bingos") && seesText("10000"));

    tap("Full list");
    aimAt("clickClose");
    screenshot("tournament-full-list");
    dragListUp(3);
    // Compares raw request text, so the order of the keys matters here as well as their values.
    EXPECT_THAT(wire.last("tor_rank_list").field("getinfo"), HasSubstr(R"("flag":2,"page":2,"room_id":154010)"));
    tap("clickClose");

    // The first claim is dropped and the second goes through. The exact balance shows a single
    // payment, and the next login must not offer the result again.
    wire.spoil("rank/claim_reward", Fault::Dropped);
    tap("Claim");
    tap("_close");
    tap("Claim");
    waitUntilGone<Popup>();
    EXPECT_EQ(UserUtils::getCoinCount(), 15'000);
    logInAgain();
    waitForLobby();
    EXPECT_FALSE(sees<Popup>());
}

TEST_F(ProgressionJourney, TheDailyBonusIsClaimedAndARefusalDoesNotBreakTheChain) {
    loginAsGuest();
    // Moves the bonus day back by one on the server, so that a bonus is due at the next login.
    server.editPlayer([](server::Player& player) { player.bonusDay -= 1; });
    // The promotion gives the chain another popup after the bonus. Closing it below, after the
    // refusal, shows that the chain went on.
    server.editConditions([](server::Conditions& conditions) { conditions.promotion = true; });
    logInAgain();
    aimAt("Claim");
    screenshot("daily-bonus");
    // Skips the sign in front of the number.
    const int bonus = std::stoi(textOf("_totalRewardText").substr(1));
    wire.refuse("user/claim_daily_bonus", "Not today.");
    tap("Claim");
    waitForText("Oh No!.");
    tap("close");
    tap("closeButtonTapped");

    // The refused bonus was not used up, so it is offered again after this empty change. The total
    // of 200 + bonus shows that it is paid once.
    changePlayer([](server::Player&) {});
    tap("Claim");
    waitUntilGone<Popup>();
    EXPECT_EQ(server.player().chips, 200 + bonus);
    EXPECT_TRUE(sees(exactText(std::to_string(200 + bonus))));
}

TEST_F(ProgressionJourney, AnnouncementsAreSharedByAFacebookPlayer) {
    loginWithFacebook();
    changePlayer([](server::Player& player) { player.level = 2; });
    const Collection collection = DataUtils::getCollection(DataUtils::getCollectionIdByRoomId(154000));
    std::vector<std::string> treasures;
    for (const Item& item : DataUtils::getCollectionItems(collection.cid))
        treasures.push_back(fmt::format("{}.png", item.iid));
    const std::string frame = fmt::format("{}.png", collection.rewards.back().iid);
    // Expects the headline in the post's dialog and no popup left afterwards, which clears the
    // screen for the next show().
    const auto share = [&](const std::string& headline) {
        tap("Share");
        EXPECT_THAT(waitForDialog().message, HasSubstr(headline));
        answerDialog("Post");
        EXPECT_FALSE(sees<Popup>());
    };

    show(LevelUpPopupLayer::create("151000"), "level-up");
    EXPECT_TRUE(heard("congratulations.mp3"));
    share("Robin Reed reached Level 2 in Merrowdale");
    show(CompletionPopupLayer::create("154000_roomimage_small.png", "12/12", "+100", frame, collection),
         "set-complete");
    share("just completed the treasure set of Clover Meadow");
    // The first four treasures go with the "4/12" caption, so the collection must hold at least
    // four.
    show(TreasureEarnedPopupLayer::create({"154000_logo_small.png",
                                           "4/12",
                                           {treasures.begin(), treasures.begin() + 4},
                                           110101,
                                           "Lucky Clover",
                                           154000}),
         "treasures-found");
    share("Robin Reed found a Lucky Clover in Merrowdale");
    EXPECT_TRUE(tracked("newsfeed|fb-share-lvup||2"));
}

TEST_F(ProgressionJourney, AGuestWhoSharesIsOfferedFacebook) {
    loginAsGuest();
    changePlayer([](server::Player& player) { player.level = 13; });
    show(LevelUpPopupLayer::create(""), "level-up-without-room");
    // Without a connection Share must not bring up the Facebook offer. Once it is back the offer
    // appears, and declining it returns to the level-up popup.
    setFlightMode(true);
    tap("Share");
    EXPECT_FALSE(sees<GuestFacebookPopupLayer>());
    setFlightMode(false);
    tap("Share");
    tap("Not now");
    EXPECT_TRUE(sees<LevelUpPopupLayer>());
}

} // namespace
