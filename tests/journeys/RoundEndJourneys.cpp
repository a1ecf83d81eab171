/*
 * Plays rounds to an unusual end and checks that money and results are booked once. The journeys
 * sit down, buy cards and then disturb the wire or the server: requests dropped before they
 * arrive, replies lost after the server has acted, rounds called off. A snapshot of the server's
 * player, taken before the disturbance or after the first payment, is the measure for what the
 * retry or the next login leaves behind. A fault has to be set before the step that sends its
 * request.
 */
#include "tests/journeys/RoundJourney.h"

#include "Popup/Round/GameOverPopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "WaitingRoomLayer_i.h"

#include <algorithm>
#include <atomic>

namespace {

class RoundEndJourney : public RoundJourney {
protected:
    void endRoundAtBall(int ball) {
        waitForBall(ball);
        server.endRound();
        waitForText("Round Over");
    }

    /// From the login choice.
    void expectRefundAtLogin(const server::Player& before) {
        // The chips must be short first. Otherwise a round that was never charged would pass for
        // one that was refunded.
        EXPECT_LT(server.player().chips, before.chips);
        loginAsGuest();
        EXPECT_EQ(server.player().chips, before.chips);
        EXPECT_EQ(server.player().gems, before.gems);
    }
};

TEST_F(RoundEndJourney, FiveMoreBallsAreChargedOnceAndRunForTwentyFiveSeconds) {
    sitDown();
    startRound(2, 2);
    endRoundAtBall(20);
    portrait("round-over");
    // Both figures are taken after the round is over and before the offer is accepted, so the
    // differences below come from the purchase.
    const int balls = game().getDrawBallCount();
    const int coins = server.player().coins;
    waitForText("Get 5 more balls for just 300 Coins!");
    portrait("five-more-balls");
    // The server books the purchase but its answer is lost. The retry sends it again, and 300
    // coins must be gone, not 600.
    wire.spoil("game/get_more_ball", Fault::ReplyLost);
    tap("clickYes");
    tap("Retry");
    waitForText("Sec left");
    EXPECT_EQ(server.player().coins, coins - 300);
    EXPECT_EQ(game().getDrawBallCount(), balls + 5);
    // One second short of the twenty-five, the card must still be in play.
    advance(24);
    screenshot("round-extra-balls");
    EXPECT_EQ(card(1).status, InGameCardStatus::Normal);

    waitFor<PayoutPopupLayer2>(5);
    EXPECT_EQ(game().getReward().exp, countCells(1, &InGameCellData::daubed) + countCells(2, &InGameCellData::daubed));
}

TEST_F(RoundEndJourney, MoreBallsThatCannotBePaidForOpenTheShop) {
    // Ten coins do not cover the offer, so the shop has to open without the server being asked for
    // balls.
    sitDown("Clover Meadow", [](server::Player& player) { player.coins = 10; });
    startRound(1);
    endRoundAtBall(3);
    tap("clickYes");
    waitFor<ShopPopupLayer>();
    settle();
    // The shop opens on top of the offer, which must not be closed by it.
    EXPECT_TRUE(sees<GameOverPopupLayer>());
    EXPECT_EQ(wire.count("game/get_more_ball"), 0);
}

TEST_F(RoundEndJourney, ACalledOffRoundMovesTheCardsToTheNextGame) {
    sitDown();
    startRound(3, 2);
    waitForBall(2);
    const server::Player before = server.player();
    server.callOffRound();
    waitFor<WaitingRoomLayer_i>();
    EXPECT_EQ(game().getCardNum(), 3);
    // Three cards were bought, two of them with auto daub. After the move card 2 still has it and
    // card 3 still has none.
    EXPECT_TRUE(card(2).autoDaub);
    EXPECT_FALSE(card(3).autoDaub);
    waitForBall(2);
    // The second number drawn is compared with the server's order, so the cards must be following
    // the draw of the new game.
    EXPECT_EQ(game().getDrawnNumbers()[1], server.drawOrder()[1]);
    // The move neither charges the cards again nor pays anything back.
    EXPECT_EQ(server.player(), before);
    finishRound();
}

TEST_F(RoundEndJourney, AFailedSwitchIsRefundedAtTheNextLogin) {
    sitDown();
    // Taken before the cards are bought, so a full refund leads back to exactly these balances.
    const server::Player before = server.player();
    startRound(2, 2);
    tap("InGameBackgroundLayer::chatButtonTapped");
    wire.spoil("game/switch_game", Fault::Dropped);
    server.callOffRound();
    waitForText("have been refunded");
    portrait("round-lost");
    tap("Reconnect");
    expectRefundAtLogin(before);
}

TEST_F(RoundEndJourney, AnImpossibleDrawOrderIsALostRound) {
    sitDown();
    const server::Player before = server.player();
    // The numbers end at 75, so 76 cannot be drawn. It stands at the 41st place, yet no ball may
    // fall: the order is checked as a whole before the draw starts.
    wire.editReply("game/buy_card", [](Json::Value& reply) { reply["room_num_seq"][40] = 76; });
    startRound(1);
    waitForText("have been refunded");
    EXPECT_EQ(game().getDrawBallCount(), 0);
    tap("Reconnect");
    expectRefundAtLogin(before);
}

TEST_F(RoundEndJourney, WithoutAServerTheRoundEndsAtItsLimitAndIsRefunded) {
    sitDown();
    const server::Player before = server.player();
    startRound(2, 1);
    wire.spoil("", Fault::Dropped, Wire::always);
    waitForText("Round Over", 200);
    // Whole-number division gives 43, so 44 balls are expected.
    EXPECT_EQ(game().getDrawBallCount(), 130 / 3 + 1);
    tap("No, thanks");
    waitForText("refund your purchased cards");
    portrait("claim-retry");
    // The wire must work again before the way to the login, or the refund could not be booked.
    wire.mend();
    tap("Lobby");
    expectRefundAtLogin(before);
}

TEST_F(RoundEndJourney, AClaimWhoseReplyWasLostPaysOnce) {
    sitDown();
    startRound(2, 2);
    wire.spoil("game/bingo_raw", Fault::Dropped);
    playToBingo();
    // The call has to be on its way, and so lost, before the round ends. The server then learns of
    // the bingo from the claim alone.
    waitForRequest("game/bingo_raw");
    wire.spoil("game/claim_raw_reward", Fault::ReplyLost);
    server.endRound();
    tap("No, thanks");
    waitForText("Unstable to Connect");
    // The claim has been paid by now although its reply was lost. Repeating it after the reconnect
    // must leave the player just as he is here.
    const server::Player paid = server.player();
    tap("Reconnect");
    waitFor<PayoutPopupLayer2>();
    EXPECT_EQ(server.player(), paid);
    EXPECT_EQ(paid.statistic("bingo"), card(1).bingoCount);
    EXPECT_EQ(game().getReward().chips, paid.statistic("chip_earned"));
}

TEST_F(RoundEndJourney, ABingoWhoseReplyWasLostIsPaidAndPlacedOnce) {
    sitDown();
    startRound(3);
    tap("clickSwitchPageDown");
    // Two cards fill a page, so card 3 is on the second.
    waitFor(exactText("2 / 2"));
    wire.spoil("game/bingo_raw", Fault::ReplyLost);
    playToBingo(3);
    // The call counts as answered even though its reply was lost.
    waitUntil("the lost reply", [] { return card(3).callState == BingoCallState::Answered; });
    tap("clickSwitchPageUp");
    waitFor(exactText("1 / 2"));
    advance(1); // Until the cards have slid into place.
    callBingo(1);
    waitForText("haven't got any winning patterns");
    tap("OK");
    // With a bingo on card 3 and false calls on cards 1 and 2, no card is left in play and the
    // payout follows.
    callBingo(2);
    waitFor<PayoutPopupLayer2>();
    EXPECT_EQ(server.player().statistic("bingo"), card(3).bingoCount);
    EXPECT_EQ(server.player().statistic("bongo"), 2);

    // The reply may be looked at on another thread, hence the atomic. Minus one means that no
    // status has come yet, which differs from a status without this player.
    std::atomic<int> places = -1;
    wire.editReply("sub_room_status", [&, player = server.player().id](const Json::Value& reply) {
        const Json::Value& winners = reply["getinfo"]["sub_room_status"]["winners"];
        places = static_cast<int>(
            std::ranges::count_if(winners, [&](const Json::Value& winner) { return winner["pid"].asInt() == player; }));
    });
    answerDialog("Remind me later");
    tap("clickClose");
    waitUntil("the room's status", [&] { return places >= 0; });
    EXPECT_EQ(places, 1);
}

TEST_F(RoundEndJourney, AFalseCallThatWasNeverHeardIsCountedBesideAConfirmedBingo) {
    sitDown();
    startRound(3);
    waitForBall(2);
    wire.spoil("game/bingo_raw", Fault::Dropped);
    callBingo(1);
    waitForText("haven't got any winning patterns");
    tap("OK");
    waitUntil("the lost call", [] { return card(1).callState == BingoCallState::Answered; });
    playToBingo(2);
    waitUntil("the bingo's reply", [] { return card(2).callState == BingoCallState::Answered; });
    finishRound();
    // The call of card 1 never reached the server, so the claim names that card as pending. Card 2
    // was confirmed and must not be named, or its bingo could be booked twice.
    EXPECT_EQ(wire.last("game/claim_raw_reward").field("pending_cid"), "1");
    EXPECT_EQ(server.player().statistic("bongo"), 1);
    EXPECT_EQ(server.player().statistic("bingo"), card(2).bingoCount);
}

TEST_F(RoundEndJourney, TheClaimWaitsForTheAnswerToACallOnItsWay) {
    sitDown();
    startRound(2);
    wire.hold("game/bingo_raw");
    callBingo(1);
    waitForText("haven't got any winning patterns");
    tap("OK");
    // The second call may follow only once the first is held, or there would be nothing for the
    // claim to wait for.
    waitUntil("the call on its way", [this] { return wire.isHolding(); });
    callBingo(2);
    advance(4);
    EXPECT_EQ(wire.count("game/claim_raw_reward"), 0);
    wire.release();
    waitFor<PayoutPopupLayer2>();
    EXPECT_EQ(wire.last("game/claim_raw_reward").field("r"), "0|0|0|0|0|0|0|1|0");
    // The release brings the answer for card 1, which leaves card 2 as the one still pending.
    EXPECT_EQ(wire.last("game/claim_raw_reward").field("pending_cid"), "2");
    EXPECT_EQ(server.player().statistic("bongo"), 2);
}

TEST_F(RoundEndJourney, ARoomThatRefusesReentryStillLeadsToTheLobby) {
    sitDown();
    startRound(1);
    finishRound();
    wire.refuse("game/enter_room", "The room has closed.");
    tap("Continue");
    waitForText("The room has closed.");
    tap("Lobby");
    waitForLobby();
}

using SpoiledPoll = RoundJourneyWith<Fault>;

TEST_P(SpoiledPoll, LeavesTheRoundRunning) {
    sitDown();
    startRound(1);
    waitForBall(2);
    wire.spoil("sub_room_status", GetParam(), 2);
    waitForBall(6);
    // Two spoiled polls must not disturb the count of bingos left, while the draw runs on to ball
    // 6.
    EXPECT_EQ(textOf("_bingoLeftLabel"), "15");
    finishRound();
}

INSTANTIATE_TEST_SUITE_P(Faults, SpoiledPoll, testing::Values(Fault::Refusal, Fault::NoGetInfo, Fault::WrongTypes));

} // namespace
