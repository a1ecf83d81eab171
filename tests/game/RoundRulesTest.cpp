/*
 * Checks what a round pays, how server replies settle the calls made in it, and how a game's pace
 * and ending are judged. Cards come from one shared deck that is set up anew by init, while rates
 * come from a Room through PayoutRates::of. A RoundRewardTally takes both, first adding calls and
 * then confirming them, and toClaim joins its totals with bars in a fixed order. Those strings are
 * compared whole, so adding or moving a field changes many expectations.
 */
#include "Ingame/RoundRules.h"
#include "Ingame/InGameRoomDataHandler.h"
#include "Ingame/RoundRewardTally.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using enum PowerItemId;

/// A card whose first cells are validly daubed and hold those items.
InGameCardData& cardWithDaubs(const std::vector<PowerItemId>& items) {
    // The card belongs to the shared deck, so the returned reference is good only until the deck
    // is set up again. Card ids start at 1.
    InGameRoomDataHandler& deck = *InGameRoomDataHandler::sharedInGameRoomDataHandle();
    deck.init(1, {});
    InGameCardData& card = *deck.getCardDataById(1);
    for (std::size_t index = 0; index < items.size(); ++index) {
        card.cells[index]->daubed = card.cells[index]->validlyDaubed = true;
        card.cells[index]->itemId = items[index];
    }
    return card;
}

Room payingRoom() {
    Room room;
    room.expFactorNormal = 3;
    room.expFactorTh = 5;
    room.coinFactor = 60;
    // Each pair is a number of earlier winners and the chips paid from that number on.
    room.chipFactors = {{0, 50}, {3, 30}, {6, 10}};
    return room;
}

TEST(RoundRewardTally, BoostsMultiplyEverythingButChestsAndTreasures) {
    // Ten valid daubs at 3 each make 30 experience, and two boosts of 2 turn that into 120. Two
    // coins at 60 become 480, 50 chips become 200, and the gem and the key become 4 each. The
    // chest and the two treasures stay at 1 and 2.
    InGameCardData& card = cardWithDaubs({Coin, Coin, Gem, Key, Chest, CommonTreasure, RareTreasure, Chip, None, None});
    // Daubed but not validly: this coin must add neither coins nor experience, or the totals below
    // would be higher.
    card.cells[20]->daubed = true;
    card.cells[20]->itemId = Coin;

    RoundRewardTally tally;
    tally.addCall(card, 2, PayoutRates::of(payingRoom(), CardMode::Normal, 0, true, true));
    EXPECT_EQ(tally.toClaim(), "120|480|200|4|2|1|2|0|4");
    EXPECT_EQ(tally.validDaubs, 10);
    EXPECT_EQ(tally.unconfirmedCards(), "1");

    tally.confirmCall(1, 2);
    // Confirming clears what was pending but leaves the bingo count of the round.
    EXPECT_EQ(tally.pendingBingos, 0);
    EXPECT_EQ(tally.unconfirmedCards(), "");
    EXPECT_EQ(tally.bingos, 2);
}

TEST(RoundRewardTally, WithoutABingoDaubsStillPayButChipsAndTreasuresDoNot) {
    InGameCardData& card = cardWithDaubs({Coin, Key, CommonTreasure, RareTreasure});
    // The free cell is not marked as daubed, yet it earns experience: four daubs and this one at 5
    // each make 25.
    card.cells[24]->free = true;
    const PayoutRates rates = PayoutRates::of(payingRoom(), CardMode::Treasure, 0, false, false);

    RoundRewardTally falseCall;
    falseCall.addCall(card, 0, rates);
    EXPECT_EQ(falseCall.toClaim(), "25|60|0|0|0|0|0|1|1");
    RoundRewardTally noCall;
    // addDaubs pays the same as a false call; the only difference is the field before the last,
    // which counts false calls.
    noCall.addDaubs(card, rates);
    EXPECT_EQ(noCall.toClaim(), "25|60|0|0|0|0|0|0|1");
}

TEST(RoundRewardTally, AReplyTakesBackOnlyWhatItsOwnCallCounted) {
    struct Call {
        int cardId;
        int bingos;
        std::optional<int> accepted; ///< The reply's bingos, when the call was confirmed.
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        const char* claim;
        const char* unconfirmed;
    };
    // The claim column holds the pending bingos and the pending false calls. A reply takes back at
    // most what its own call added: in the fifth case 2 + 1 bingos are pending and card 3 accepts
    // 3, yet only its 1 is removed, so the 2 of card 2 remain.
    const Case cases[] = {
        {"a false call fails, then a bingo is confirmed", {{2, 0, {}}, {3, 2, 2}}, "0|1", "2"},
        {"a bingo fails, then a false call is confirmed", {{2, 2, {}}, {3, 0, 0}}, "2|0", "2"},
        {"both confirmed", {{2, 0, 0}, {3, 2, 2}}, "0|0", ""},
        {"both fail", {{2, 0, {}}, {3, 2, {}}}, "2|1", "2|3"},
        {"a reply that accepts more than its call counted", {{2, 2, {}}, {3, 1, 3}}, "2|0", "2"},
        {"a reply that accepts fewer", {{3, 2, 1}}, "1|0", ""},
    };
    InGameRoomDataHandler& deck = *InGameRoomDataHandler::sharedInGameRoomDataHandle();
    deck.init(3, {});
    for (const Case& play : cases) {
        RoundRewardTally tally;
        for (const Call& call : play.calls) {
            // Default rates and cards without daubs keep the other fields at 0, so only the two
            // counters can change.
            tally.addCall(*deck.getCardDataById(call.cardId), call.bingos, PayoutRates{});
            if (call.accepted)
                tally.confirmCall(call.cardId, *call.accepted);
        }
        tally.confirmCall(1, 2); // A card that has not called takes nothing back.
        EXPECT_EQ(tally.toClaim(), fmt::format("0|0|0|0|0|0|{}|0", play.claim)) << play.name;
        EXPECT_EQ(tally.unconfirmedCards(), play.unconfirmed) << play.name;
    }
}

TEST(RoundRewardTally, EarlierWinnersLowerTheChips) {
    Room room = payingRoom();
    // Captures the room by reference, so the later changes to chipFactors take effect here.
    const auto chipsAfter = [&](int winners) {
        return PayoutRates::of(room, CardMode::Normal, winners, false, false).chipsPerCall;
    };
    // The highest threshold not above the number of winners applies: 5 winners still get the chips
    // set for 3.
    for (const auto& [winners, chips] : {std::pair{0, 50}, {2, 50}, {3, 30}, {5, 30}, {6, 10}, {40, 10}})
        EXPECT_EQ(chipsAfter(winners), chips) << winners << " winners";
    room.chipFactors = {{2, 40}};
    // Below the lowest threshold the first entry applies, and an empty table pays nothing.
    EXPECT_EQ(chipsAfter(0), 40);
    room.chipFactors.clear();
    EXPECT_EQ(chipsAfter(0), 0);
}

TEST(RoundRules, TheDrawLimitCountsBallsNotDraws) {
    Room room;
    for (const auto& [code, balls] : {std::pair{4, 40}, {2, 25}, {3, 28}, {0, 20}}) {
        room.intervalType = code;
        EXPECT_EQ(DrawPace::of(room).ballsWithin(100), balls) << "code " << code;
    }
}

TEST(RoundRules, AGameWithoutBingosEndsOnlyThePlayersOwnRound) {
    struct Case {
        const char* bought;
        int nextStart;
        GameEnding ending;
    };
    // The id bought decides first: none, the current game, or one that is neither current nor
    // next. For the next game a start up to 10 after the current one counts as coming; 11 after,
    // or an unset start of 0, counts as late.
    for (const Case& one : {Case{"", 1008, GameEnding::GameUnknown},
                            {"current", 1008, GameEnding::RoundOver},
                            {"older", 1008, GameEnding::GameGone},
                            {"next", 1010, GameEnding::NextGameComing},
                            {"next", 1011, GameEnding::NextGameLate},
                            {"next", 0, GameEnding::NextGameLate}}) {
        const SubRoomStatus status{
            .currentGameId = "current", .nextGameId = "next", .currentGameStart = 1000, .nextGameStart = one.nextStart};
        EXPECT_EQ(judgeEnding(one.bought, status), one.ending) << one.bought << " " << one.nextStart;
    }
}

TEST(RoundRules, ThePowerBarHasAPictureForAnyNumberOfSteps) {
    // Zero steps would mean dividing by nothing, so a default of 3 steps stands in.
    EXPECT_EQ(PowerScale(0).steps, 3);
    EXPECT_EQ(PowerScale(4).frameAt(1), 15);
    // At the largest int, multiplying a step by the number of frames would overflow int
    // arithmetic.
    for (const int needed : {-1, 1, 7, 60, 61, std::numeric_limits<int>::max()}) {
        const PowerScale scale(needed);
        EXPECT_EQ(scale.frameAt(0), 1);
        EXPECT_GE(scale.frameAt(1), 1);
        // The full picture is kept for the last step, so a bar one step short must not look
        // complete. The check uses scale.steps because it can differ from the number asked for.
        EXPECT_LT(scale.frameAt(scale.steps - 1), PowerScale::frames);
        EXPECT_EQ(scale.frameAt(scale.steps), PowerScale::frames);
    }
}

} // namespace
