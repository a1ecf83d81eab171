/*
 * Plays rounds on the game screen and holds what it shows against what the server books. The usual
 * course is to sit down, buy cards with startRound, let balls fall, daub or call, and wait for the
 * payout, whose reward is then compared with the server's statistics and the balances. A card
 * takes no further part after a bingo or a false call, and once that holds for the last one the
 * claim goes out. Other journeys look at paging, auto daub, winners, chat, the background and
 * leaving early.
 */
#include "tests/journeys/RoundJourney.h"

#include "Popup/Round/AutoDaubPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "WaitingRoomLayer_i.h"

#include <fmt/format.h>

namespace {

TEST_F(RoundJourney, AWonRoundPaysWhatTheServerBooks) {
    sitDown();
    startRound(2);
    const server::Player before = server.player();
    for (int ball = 1; ball <= 22; ++ball) {
        waitForBall(ball);
        daubDrawnCells();
    }
    // The order counts from zero, so index 21 is ball 22, the last one waited for.
    EXPECT_TRUE(heard(fmt::format("char_num/{}.mp3", server.drawOrder()[21])));
    portrait("round");
    playToBingo(1);
    EXPECT_EQ(waitForRequest("game/bingo_raw").field("bingo"), std::to_string(card(1).bingoCount));
    tap("Called");
    advance(1);
    portrait("round-bingo");
    playToBingo(2);
    waitFor<PayoutPopupLayer2>();
    // Both cards ended with a bingo, so the round closes without the announcement that time is up.
    EXPECT_FALSE(heard("round over"));

    const server::Player after = server.player();
    const RewardObject& reward = game().getReward();
    // Counted from the cells themselves, as an independent measure for both the experience and the
    // server's statistic.
    const int daubs = countCells(1, &InGameCellData::validlyDaubed) + countCells(2, &InGameCellData::validlyDaubed);
    EXPECT_EQ(reward.exp, daubs);
    EXPECT_EQ(after.statistic("daub"), daubs);
    EXPECT_EQ(after.statistic("bingo"), card(1).bingoCount + card(2).bingoCount);
    EXPECT_GE(reward.chips, 10);
    EXPECT_EQ(after.statistic("chip_earned"), reward.chips);
    EXPECT_EQ(textOf("_chipLabel"), fmt::format("+{}", reward.chips));
    EXPECT_EQ(textOf("_coinLabel"), fmt::format("+{}", after.statistic("coin_earned")));
    EXPECT_GE(after.chips, before.chips + reward.chips);
    EXPECT_EQ(UserUtils::getChipCount(), after.chips);
    EXPECT_EQ(UserUtils::getCoinCount(), after.coins);
}

TEST_F(RoundJourney, WrongDaubsNeverCountAndOnlyTheFirstFalseCallWarns) {
    sitDown();
    startRound(2);
    for (int index = 0; index < bingo::cardSide; ++index)
        tapCell(*card(1).cells[index]);
    // Five cells of card 1 were tapped and are marked, whether or not their numbers were drawn.
    EXPECT_EQ(count(picture("134000.png")), 5);
    // A second tap takes the mark away again, from five to four.
    tapCell(*card(1).cells[0]);
    EXPECT_EQ(count(picture("134000.png")), 4);

    callBingo(1);
    waitForText("haven't got any winning patterns");
    // The first false call is just a warning until it is answered; the card is given up after OK.
    EXPECT_EQ(card(1).status, InGameCardStatus::Normal);
    tap("OK");
    EXPECT_EQ(waitForRequest("game/bingo_raw").field("bingo"), "0");
    EXPECT_TRUE(heard("bongo"));
    portrait("round-false-bingo");

    callBingo(2);
    // The second false call closes its card at once, with no question between, so both cards bear
    // the words straight away.
    EXPECT_EQ(count(exactText("False Bingo")), 2);
    // No card is left in play, so the claim follows without waiting for the round to end.
    EXPECT_EQ(waitForRequest("game/claim_raw_reward").field("r"), "0|0|0|0|0|0|0|1|0");
    waitFor<PayoutPopupLayer2>();
    EXPECT_EQ(server.player().statistic("bongo"), 2);
    EXPECT_EQ(wire.count("game/get_power_item"), 0);

    tap("Continue");
    waitFor<WaitingRoomLayer_i>();
    settle();
}

TEST_F(RoundJourney, ATreasureBingoOpensItsCellsAndStopsTheDraw) {
    sitDown();
    startRound(1, 1, "treasure");
    EXPECT_EQ(countCells(1, &InGameCellData::holdsTreasure), 5);
    waitForBall(66);
    const int found = countCells(1, [](const auto& cell) { return cell.holdsTreasure() && cell.validlyDaubed; });
    // Without a treasure found, the comparisons below would hold for nothing: zero opened, zero
    // paid.
    ASSERT_GT(found, 0);
    callBingo();
    advance(1);
    EXPECT_EQ(count(picture("opencell_6.png")), found);
    screenshot("round-treasure");

    waitFor<PayoutPopupLayer2>();
    int treasures = game().getReward().chests;
    for (const RewardObject::Treasure& treasure : game().getReward().treasures)
        treasures += treasure.quantity;
    // Chests and other treasures are paid separately, and together they must match the cells that
    // were opened.
    EXPECT_EQ(treasures, found);
    advance(10);
    // Ten seconds later the count still stands at 66, so the draw has stopped and is not merely
    // slow.
    EXPECT_EQ(game().getDrawBallCount(), 66);
}

TEST_F(RoundJourney, AutoDaubKeepsUpWithEightCardsInAFiveBallRoom) {
    sitDown("Lantern Festival", [](server::Player& player) { player.level = 6; });
    startRound(8, 8);
    EXPECT_FALSE(sees("clickSwitchPageUp"));
    waitForBall(25);
    // Eight cards at two to a page make four pages. The walk starts on the first, which has no way
    // up, and ends on the fourth, which has no way down.
    for (int page = 2; page <= 4; ++page) {
        tap("clickSwitchPageDown");
        waitFor(exactText(fmt::format("{} / 4", page)));
    }
    EXPECT_FALSE(sees("clickSwitchPageDown"));
    advance(3);
    screenshot("round-five-balls");
    // Cards 7 and 8 are the ones on the last page, so the marks in sight must be theirs and no
    // others.
    EXPECT_EQ(count(picture("134000.png")),
              countCells(7, &InGameCellData::daubed) + countCells(8, &InGameCellData::daubed));

    waitForBall(75);
    // After all 75 balls each card has its 24 numbered cells daubed, the free one in the middle
    // not counting: 8 times 24 is 192.
    EXPECT_EQ(waitForRequest("game/claim_raw_reward").field("d"), "192");
    waitFor<PayoutPopupLayer2>();
    EXPECT_EQ(wire.count("game/get_more_ball"), 0);
}

TEST_F(RoundJourney, AutoDaubCanBeBoughtForOneCardInMidRound) {
    sitDown();
    startRound(3);
    const int gems = server.player().gems;
    tap("clickSwitchPageDown");
    waitFor(exactText("2 / 2"));
    // Cards 1 and 2 fill the first page, so card 3 is alone here and the button pressed below can
    // belong to no other.
    EXPECT_EQ(count(named("card")), 1);
    // The first attempt never reaches the server. The later loss of two gems is therefore the
    // price of the second attempt alone.
    wire.spoil("game/auto_daub", Fault::Dropped);
    tap("clickStick");
    waitForText("Please try again later.");
    tap(picture("close_pop.png"));
    tap("clickStick");
    waitFor(picture("stick_btn.png"));
    portrait("round-auto-daub");
    EXPECT_EQ(server.player().gems, gems - 2);

    tap("clickSwitchPageUp");
    waitForBall(30);
    EXPECT_GT(countCells(3, &InGameCellData::validlyDaubed), 3);
    // Card 1 stays bare over the same thirty balls, so the purchase covered card 3 and not the
    // whole round.
    EXPECT_EQ(countCells(1, &InGameCellData::daubed), 0);
}

TEST_F(RoundJourney, ThePopupBuysAutoDaubForAllCards) {
    sitDown();
    InGameRoomViewLayer& screen = startRound(2);
    // The popup is opened directly, with the game screen as its owner, and does not depend on the
    // game choosing to offer it.
    openPopup(AutoDaubPopupLayer::create(2, CardMode::Normal), &screen, 5, &screen);
    portrait("auto-daub-offer");
    tap("buyAutoDaubTapped");
    waitUntilGone<AutoDaubPopupLayer>();
    EXPECT_EQ(wire.last("game/auto_daub").field("num_card"), "2");
}

TEST_F(RoundJourney, WinnersAreCountedOnceAndShownFourAtATime) {
    sitDown();
    wire.editReply(
        "sub_room_status",
        [](Json::Value& reply) {
            Json::Value& winners = reply["getinfo"]["sub_room_status"]["winners"] = Json::arrayValue;
            constexpr int frames[] = {1, 144000, 144000, 144000, 144000, 144000};
            for (int place = 1; place <= 6; ++place) {
                winners.append(jsonObject({{"place", place},
                                           {"frame", frames[place - 1]},
                                           {"avatar", "7.jpg"},
                                           {"fbid", place == 6 ? "9001" : "null"}}));
            }
        },
        Wire::always);
    startRound(1, 1);
    waitForBall(8);
    // Six winners are known and four fit, so the latest places, 3 to 6, are in sight.
    EXPECT_THAT(textsIn("_winnerListNode"), testing::UnorderedElementsAre("3", "4", "5", "6"));
    portrait("round-winners");

    // From eight winners on, a bingo would pay 5.
    playToBingo();
    waitFor<PayoutPopupLayer2>();
    // Six winners counted once still leave the bingo at 7.
    EXPECT_EQ(game().getReward().chips, 7);
}

TEST_F(RoundJourney, NewChatIsSignalledUntilItHasBeenRead) {
    sitDown();
    startRound(1);
    waitFor("_chatIndicator", 200);
    tap("InGameBackgroundLayer::chatButtonTapped");
    tap("ChatRoomPopupLayer::closeButtonTapped");
    EXPECT_FALSE(sees("_chatIndicator"));
}

TEST_F(RoundJourney, TheDrawWaitsWhileTheGameIsInTheBackground) {
    sitDown();
    startRound(2, 2);
    waitForBall(5);
    toBackground();
    advance(20);
    loseContext();
    toForeground();
    // Twenty seconds away would have brought more balls, had the draw gone on. The next one to
    // fall must be the sixth.
    EXPECT_EQ(game().getDrawBallCount(), 5);
    waitForBall(6);
    screenshot("round-resumed");
    finishRound();
}

TEST_F(RoundJourney, LeavingARunningRoundRefundsNothing) {
    sitDown();
    startRound(2);
    waitForBall(2);
    // Taken after the cards were paid for, so an unchanged figure means that leaving gave nothing
    // back.
    const int chips = server.player().chips;
    tap("Lobby");
    portrait("leave-game");
    tap("Keep Playing");
    tap("Lobby");
    tap("Leave");
    waitForLobby();
    EXPECT_EQ(server.player().chips, chips);
    // Neither request may go out, so a sum of zero settles both.
    EXPECT_EQ(wire.count("game/refund") + wire.count("game/claim_raw_reward"), 0);
}

} // namespace
