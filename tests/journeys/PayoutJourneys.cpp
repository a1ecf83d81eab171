/*
 * Plays rounds to their end and checks the payout that follows: chests opened with keys and gems,
 * treasures and completed sets, level-ups, and a payout shown a second time. The player and the
 * house are set up before the room is entered, then a round is started, balls are waited for and
 * the round is finished. Figures on the screen are compared with the server's player, so both
 * sides have to agree.
 */
#include "AppDelegate.h"
#include "Ingame/InGameRoomViewLayer.h"
#include "Popup/Progression/CompletionPopupLayer.h"
#include "Popup/Progression/LevelUpPopupLayer.h"
#include "Popup/Round/PayoutPopupLayer2.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "WaitingRoomLayer_i.h"
#include "tests/journeys/Journey.h"

namespace {

class PayoutJourney : public Journey {
protected:
    /// Long enough for auto-daub to cover most cells, and so most chests.
    void playLongRound(const std::string& kind = "normal") {
        server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 99; });
        enterRoom("Clover Meadow");
        startRound(2, 2, kind);
        waitForBall(66);
    }
    // Drops the label's first character and reads the rest as a number, so one sign followed by 12
    // gives 12.
    int figure(const std::string& member) { return std::stoi(textOf(named(member)).substr(1)); }
    void waitOutTheChest() {
        settle();
        advance(3.2);
    }
};

TEST_F(PayoutJourney, ChestsOpenWithKeysAndThenOnceWithGems) {
    loginAsGuest();
    changePlayer([](server::Player& player) {
        player.level = 29;
        player.keys = 0;
    });
    playLongRound();
    finishRound();
    const int chests = figure("_chanceLabel");
    const int keys = server.player().keys;
    ASSERT_GT(keys, 0);
    ASSERT_GT(chests, keys);
    EXPECT_EQ(textOf("_openChestLabel"), fmt::format("Open with {}", keys));
    advance(0.6);
    screenshot("payout-chests");

    tap("_moreBtn");
    tap(picture("round_close.png").in(ofType<ShopPopupLayer>()));
    // The answer is lost, so after Retry the same chests are asked for again. They must be taken
    // off once: 20 chests and 6 keys would leave 14.
    wire.spoil("game/open_chest", Fault::ReplyLost);
    tap("_openChestBtn");
    tap("Retry");
    tap("_openChestBtn");
    waitOutTheChest();
    EXPECT_EQ(figure("_chanceLabel"), chests - keys);

    tap("_openChestBtn2");
    settle();
    tap("_openChestBtn2");
    waitOutTheChest();
    screenshot("payout-chests-opened");
    // The lost request, its repeat and one for gems, although that button was tapped twice.
    EXPECT_EQ(wire.count("game/open_chest"), 3);
    EXPECT_EQ(wire.last("game/open_chest").field("opened_by"), "5");
    EXPECT_EQ(figure("_chanceLabel"), 0);
    EXPECT_EQ(figure("_coinLabel"), server.player().coins - 5000);

    tap("Continue");
    waitFor<WaitingRoomLayer_i>();
    EXPECT_EQ(UserUtils::getTokenCount(), server.player().gems);
}

TEST_F(PayoutJourney, ALevelAndACompletedSetAreAnnouncedOnceAndTheGameAsksToBeRated) {
    loginAsGuest();
    const int collectionId = DataUtils::getCollectionIdByRoomId(154000);
    playLongRound("treasure");
    // Whatever the round digs up, the server's count of the set is what the payout goes by.
    wire.editReply("game/claim_raw_reward",
                   [&](Json::Value& reply) { reply["cmplt_collection_list"][0] = collectionId; });
    callBingo(1);
    advance(2);
    finishRound();

    // The order matters: the rating dialog comes up while the level-up popup is open and is
    // answered before Great! closes that popup; the completed set follows.
    waitFor<LevelUpPopupLayer>();
    EXPECT_EQ(waitForDialog().title, "Having fun?");
    answerDialog("Rate now");
    EXPECT_THAT(java().openedAddresses(), testing::Contains(testing::HasSubstr("market://")));
    EXPECT_FALSE(UserUtils::showLoginRatePopup());
    tap("Great!");
    waitFor<CompletionPopupLayer>();
    EXPECT_TRUE(seesText("12/12"));
    tap("Great!");

    tap("_openChestBtn");
    waitOutTheChest();
    advance(3);
    screenshot("payout-treasures");
    EXPECT_EQ(count(ofType<Popup>()), 1);
    const std::vector<std::string> events = analytics();
    EXPECT_EQ(std::ranges::count(events, "event|rategame|rategame-level5|rategame-pop|1"), 1);
}

TEST_F(PayoutJourney, TreasuresAreShownUpToTheFirstEmptyEntry) {
    loginAsGuest();
    playLongRound("treasure");
    const std::vector<Item> items =
        DataUtils::getCollectionItems(DataUtils::getCollectionIdByRoomId(UserUtils::getRoomId()));
    ASSERT_GE(items.size(), 2U);
    wire.editReply("game/claim_raw_reward", [&](Json::Value& reply) {
        reply["chest"] = 0;
        reply["treasure"] = Json::arrayValue;
        // The 0 stands between two real treasures and ends the list for the display, so one box
        // shows and not two.
        for (const int id : {items[0].iid, 0, items[1].iid})
            reply["treasure"].append(jsonObject({{"iid", id}, {"qty", 1}}));
    });
    finishRound();
    EXPECT_EQ(count(picture("box1.png")), 1);
}

TEST_F(PayoutJourney, TheLastTreasureOfASetCompletesItInPlay) {
    loginAsGuest();
    std::vector<Item> treasures = DataUtils::getCollectionItems(DataUtils::getCollectionIdByRoomId(154000));
    // Starts at 1, which leaves the first treasure as the one missing.
    for (std::size_t index = 1; index < treasures.size(); ++index)
        server.grant(treasures[index].iid);
    changePlayer([](server::Player& player) {
        player.level = 29;
        player.gems = player.keys = 500;
    });
    UserUtils::setLoginRate(true);
    server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 99; });
    enterRoom("Clover Meadow");
    // Which treasure turns up is not certain, so up to twelve rounds are played until the server's
    // player has the missing one.
    for (int round = 0; round < 12 && server.player().quantity(treasures[0].iid) == 0; ++round) {
        if (round > 0)
            tap("clickClose");
        startRound(2, 2, "treasure");
        waitForBall(70);
        callBingo(1);
        callBingo(2);
        waitFor<PayoutPopupLayer2>();
        if (server.player().quantity(treasures[0].iid) == 0 && sees("_openChestBtn")) {
            tap("_openChestBtn");
            waitOutTheChest();
        }
    }
    tap("clickClose");
    waitFor<WaitingRoomLayer_i>();
    EXPECT_THAT(UserUtils::getPlayerCompletedCollections(), testing::SizeIs(1));
}

TEST_F(PayoutJourney, AResumedRoundCatchesUpAndItsPayoutCanBeShownAgain) {
    loginAsGuest();
    // One point short of the 20 that the first level needs, so the round brings the level-up
    // checked at the end.
    changePlayer([](server::Player& player) { player.experience = 19; });
    enterRoom("Clover Meadow");
    InGameRoomViewLayer& game = startRound(1, 1);
    waitForBall(2);
    toBackground();
    skipTime(60);
    toForeground();
    AppDelegate::resumeGame();
    advance(1);
    // Two balls before the break and one for every three of the 60 seconds away make 2 + 20 = 22.
    // The tolerance of one allows for the exact moments of leaving and returning.
    EXPECT_NEAR(game.getDrawBallCount(), 22, 1);

    UserUtils::setLoginRate(true);
    finishRound();
    // Taken away without its close button, so that the payout can be built again from the round's
    // reward. A single popup afterwards means the level-up is not announced twice, though the
    // reward still carries it.
    waitFor<PayoutPopupLayer2>().removeFromParent();
    game.showPayoutAgain();
    advance(3);
    EXPECT_EQ(count(ofType<Popup>()), 1);
    EXPECT_EQ(game.getReward().levelUp, 1);
}

} // namespace
