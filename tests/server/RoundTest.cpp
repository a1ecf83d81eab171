/*
 * Plays bingo rounds against a running server over HTTP and checks the balances, statistics and
 * winner lists that come out. A typical test buys cards, moves the clock to the start of the
 * round, sends calls and power-ups, and ends with a claim whose tally the server books on the
 * player. The server reads its time from now, so waits and expiries can be checked to the second.
 * Expected balances are written as a starting value plus or minus each cost and reward; in Meadow
 * a card costs 2 chips and auto daub 2 gems a card.
 */
#include "tests/server/ServerFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Reads the elements themselves when member is null, otherwise that member of each one. A null
// array gives an empty vector and an absent member counts as 0, so missing data shows up in the
// caller's comparison.
std::vector<int> numbersIn(const Json::Value& array, const char* member = nullptr) {
    std::vector<int> numbers;
    for (const Json::Value& element : array)
        numbers.push_back((member != nullptr ? element[member] : element).asInt());
    return numbers;
}

class Rounds : public ServerFixture {
protected:
    // The tally is nine numbers joined by bars. Counting from one, the second is coins, the third
    // chips, the fifth chests, the sixth treasures, and the seventh and eighth are bingos and
    // false calls still pending. The room is Meadow; a claim in another room has to go through
    // inRoom.
    Json::Value claim(const Client& client, const std::string& tally, int daubs = 0) {
        return inRoom(client, "game/claim_raw_reward", {{"r", tally}, {"d", std::to_string(daubs)}});
    }

    void buyAutoDaub(int cards) { inRoom(ann, "game/auto_daub", {{"num_card", std::to_string(cards)}, {"mode", "1"}}); }

    /// Gives the seconds that it took.
    int waitForLastBingo(const std::string& room = Meadow) {
        // Moves the clock in steps of 3 seconds, so the result can be up to 3 seconds too long. A
        // round that has already ended gives 0 and leaves the clock alone. The limit of 600 keeps
        // a round that never ends from hanging the test.
        int seconds = 0;
        for (; status(ann, room)["chance_left"].asInt() > 0 && seconds < 600; seconds += 3)
            now += 3;
        return seconds;
    }

    Client ann = login("ann");
    // A snapshot of a new player, not a live view. It reads ann, so it must stay declared after
    // it. Since new players start alike, the first test measures Bob against it too.
    const server::Player fresh = player(ann);
};

TEST_F(Rounds, TwoPlayersShareARoundAndTheirLedgersAddUp) {
    const Client bob = login("bob");
    inRoom(ann, "game/enter_room");
    inRoom(bob, "game/enter_room");
    buyAutoDaub(2);
    const Json::Value round = buyCards(ann, 4);
    // The ten seconds of a lone player are over, yet Bob still joins Ann's round, because two
    // players in the room make the countdown longer.
    now += 12; // Longer than a lone player waits.
    const Json::Value bobsRound = buyCards(bob, 2);
    EXPECT_EQ(bobsRound["game_id"], round["game_id"]);
    EXPECT_EQ(bobsRound["room_num_seq"], round["room_num_seq"]);
    std::vector<int> allBalls(75);
    std::iota(allBalls.begin(), allBalls.end(), 1);
    // The whole draw is settled when the cards are bought: each ball from 1 to 75 exactly once, in
    // any order.
    EXPECT_THAT(numbersIn(round["room_num_seq"]), testing::UnorderedElementsAreArray(allBalls));
    EXPECT_EQ(status(ann)["next_game_id"], round["game_id"]);

    now = round["round_start_ts"].asInt64() - 1; // A client's countdown may be a second ahead.
    EXPECT_EQ(status(ann)["current_game_id"], round["game_id"]);
    EXPECT_EQ(status(bob)["chance_left"], 15);

    now += 20;
    running->editConditions([](server::Conditions& conditions) { conditions.nextPower = 100004; });
    EXPECT_EQ(inRoom(ann, "game/get_power_item")["iid"], 100004);
    inRoom(ann, "game/use_power_item");
    EXPECT_EQ(inRoom(bob, "game/bingo_raw", {{"cid", "2"}, {"bingo", "1"}})["bingo"], 1);
    // Two bingos in one call take a single place among the winners, so this call and Bob's lower
    // chance_left from 15 to 13. The call after it names 0 bingos, which makes it a false call: it
    // counts as a bongo and takes no place.
    inRoom(ann, "game/bingo_raw", {{"cid", "1"}, {"bingo", "2"}});
    inRoom(ann, "game/bingo_raw", {{"cid", "3"}, {"bingo", "0"}});
    EXPECT_THAT(numbersIn(status(bob)["winners"], "pid"), ElementsAre(bob.id, ann.id));
    EXPECT_EQ(status(ann)["chance_left"], 13);

    // The calls and the power-up must outlive the server that heard them, since the claims below
    // are still settled against this round. The places that the two players left open fill up to
    // 15 as time passes.
    restart();
    waitForLastBingo();
    EXPECT_EQ(status(bob)["winners"].size(), 15U);
    EXPECT_EQ(status(bob)["winners"][14]["place"], 15);
    inRoom(bob, "game/get_more_ball");
    const Json::Value payout = claim(ann, "45|180|10|1|3|0|0|0|2", 45);
    // With 19 experience Bob stays one short of the 20 that level 2 takes, so he remains on level
    // 1. The 1 in seventh place is a bingo that the server has not heard, and the claim adds it to
    // the one it has.
    claim(bob, "19|60|20|0|0|0|1|0|0", 19);
    EXPECT_EQ(payout["lvl_up"], 1);
    EXPECT_EQ(payout["chip"], 10 + 4); // One for each card that the chip power-up landed on.

    const server::Player a = player(ann);
    EXPECT_EQ(a.level, 2);
    // Reaching level 2 uses up 20 of the 45 and leaves 25. The 400 coins and 12 chips in the next
    // two checks come on top of what the claim itself paid, 180 and 14.
    EXPECT_EQ(a.experience, 45 - 20);
    EXPECT_EQ(a.coins, fresh.coins + 180 + 400);
    EXPECT_EQ(a.chips, fresh.chips - 8 + 14 + 12);
    EXPECT_EQ(a.gems, fresh.gems - 4 + 1);
    EXPECT_EQ(a.keys, fresh.keys + 2);
    EXPECT_EQ(a.quantity(100004), fresh.quantity(100004) - 1);
    EXPECT_EQ(info(ann, "user_stats")["bingo"], 2);
    EXPECT_EQ(info(ann, "user_stats")["bongo"], 1);

    const server::Player b = player(bob);
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.coins, fresh.coins - 300 + 60);
    EXPECT_EQ(b.chips, fresh.chips - 4 + 20);
    EXPECT_EQ(b.statistic("bingo"), 2); // The second came with the claim.
}

TEST_F(Rounds, ARequestSentTwiceCountsOnce) {
    startRound(ann, 2);
    inRoom(ann, "game/get_power_item");
    // The order matters, as each request builds on those before it: a power-up is offered before
    // it is used, and the claim brings the chests that the last two open. Those two differ in
    // their fields and so count as separate requests, which gives 2 + 1 = 3 chests at the end.
    const std::pair<std::string, Fields> requests[] = {
        {"game/get_power_item", {}},
        {"game/use_power_item", {}},
        {"game/bingo_raw", {{"cid", "1"}, {"bingo", "1"}}},
        {"game/get_more_ball", {}},
        {"game/claim_raw_reward", {{"r", "30|120|10|0|5|0|0|0|1"}, {"d", "30"}}},
        {"game/open_chest", {{"qty", "2"}}},
        {"game/open_chest", {{"qty", "1"}, {"opened_by", "5"}}},
    };
    for (const auto& [command, fields] : requests) {
        const Json::Value first = inRoom(ann, command, fields);
        const server::Player after = player(ann);
        // The repeat must give the very same reply and leave the player untouched, so a client
        // that lost an answer can simply ask again.
        EXPECT_EQ(inRoom(ann, command, fields), first) << command;
        EXPECT_EQ(player(ann), after) << command;
    }
    EXPECT_EQ(status(ann)["winners"].size(), 1U);
    EXPECT_EQ(player(ann).statistic("chest_opened"), 3);
}

TEST_F(Rounds, AClaimAddsOnlyTheCallsThatTheServerNeverHeard) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> calls; ///< Heard: card and bingos.
        int pendingBingos;
        int pendingFalseCalls;
        std::optional<std::string> unanswered;
        int bingos;
        int falseCalls;
        int wins;
    };
    // The pending numbers cover the unanswered cards, including what the server may already have
    // heard from them. In "both", card 1 was heard with 1 bingo and cards 1 and 2 report 3
    // together, so 2 are added and the total is 3, not 4. One silent card holds at most 99 bingos
    // and 1 false call, which cuts 150 and 3 down to 99 and 1. Without a list of cards nothing can
    // be matched, so 2 heard and 2 pending make 4.
    const Case cases[] = {
        {"a heard call whose reply was lost", {{1, 2}}, 2, 0, "1", 2, 0, 1},
        {"the last call never sent", {{1, 1}}, 2, 0, "2", 3, 0, 2},
        {"both", {{1, 1}}, 3, 0, "1|2", 3, 0, 2},
        {"false calls, one heard", {{1, 0}}, 0, 2, "1|3", 0, 2, 0},
        {"an unheard false call beside a confirmed bingo", {{3, 1}}, 0, 1, "2", 1, 1, 1},
        {"a heard false call beside a confirmed bingo", {{2, 0}, {3, 1}}, 0, 1, "2", 1, 1, 1},
        {"none unanswered", {{1, 1}}, 0, 0, "", 1, 0, 1},
        {"more than the silent cards hold", {}, 150, 3, "2", 99, 1, 1},
        {"a client that does not say", {{1, 2}}, 2, 0, std::nullopt, 4, 0, 2},
    };
    for (const Case& play : cases) {
        // The same player goes through all the cases and the statistics keep growing, so each case
        // compares with its own start.
        const server::Player before = player(ann);
        startRound(ann, 3);
        for (const auto& [card, bingos] : play.calls)
            inRoom(ann, "game/bingo_raw", {{"cid", std::to_string(card)}, {"bingo", std::to_string(bingos)}});
        Fields fields{{"r", fmt::format("0|0|0|0|0|0|{}|{}|0", play.pendingBingos, play.pendingFalseCalls)},
                      {"d", "0"}};
        if (play.unanswered)
            fields["pending_cid"] = *play.unanswered;
        inRoom(ann, "game/claim_raw_reward", fields);
        EXPECT_EQ(player(ann).statistic("bingo") - before.statistic("bingo"), play.bingos) << play.name;
        EXPECT_EQ(player(ann).statistic("bongo") - before.statistic("bongo"), play.falseCalls) << play.name;
        // Wins count calls, not bingos: 2 bingos called on one card give one entry in the list.
        EXPECT_EQ(std::ranges::count(numbersIn(status(ann)["winners"], "pid"), ann.id), play.wins) << play.name;
    }
}

TEST_F(Rounds, AClaimWithAGarbledListOfUnansweredCardsIsRefused) {
    startRound(ann, 3);
    inRoom(ann, "game/bingo_raw", {{"cid", "1"}, {"bingo", "1"}});
    const server::Player before = player(ann);
    // The round has 3 cards, so 0 and 4 are just outside the range. A card named twice, an empty
    // part, a space or a trailing line break is refused as well, and the last number does not fit
    // in 32 bits.
    for (const char* garbled : {"x", "0", "4", "-1", "1|1", "1|", "|", "1,2", " 2", "2\n", "99999999999"}) {
        // Uses send because inRoom would fail the test on a refusal.
        const Json::Value reply = send(ann, "game/claim_raw_reward",
                                       {{"room_id", Meadow},
                                        {"sub_room_id", "1"},
                                        {"r", "0|0|0|0|0|0|1|0|0"},
                                        {"d", "0"},
                                        {"pending_cid", garbled}});
        EXPECT_THAT(reply["err_msg"].asString(), testing::HasSubstr("pending_cid")) << garbled;
    }
    EXPECT_EQ(player(ann), before);
    // The refusals must not have used up the round: a proper claim still succeeds, which inRoom
    // checks.
    claim(ann, "0|0|0|0|0|0|1|0|0");
}

TEST_F(Rounds, WhatWasPaidForAndNotPlayedComesBack) {
    const auto refund = [&] {
        // Each command is sent twice, so a refund that paid a second time would push the balance
        // above its start.
        for (const char* command : {"game/refund", "game/refund_auto_daub", "game/refund", "game/refund_auto_daub"})
            ok(ann, command);
    };
    // The comma operators run each story from left to right. The last two never call refund: there
    // the money comes back by entering a room a day later or by logging in again.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"left in the countdown", [&] { buyAutoDaub(2), buyCards(ann, 3), refund(); }},
        {"lost in the round", [&] { buyAutoDaub(1), startRound(ann, 3), buyAutoDaub(1), restart(), refund(); }},
        {"treasure cards", [&] { buyCards(ann, 3, Meadow, 2), refund(); }},
        {"both bought twice", [&] { buyAutoDaub(2), buyAutoDaub(1), buyCards(ann, 3), buyCards(ann, 2), refund(); }},
        {"never came to the round",
         [&] { buyAutoDaub(1), buyCards(ann, 3), now += Day, inRoom(ann, "game/enter_room", {}, TournamentHall); }},
        {"never got to buy the cards", [&] { buyAutoDaub(2), ann = login("ann"); }},
    };
    for (const auto& [name, play] : cases) {
        const server::Player before = player(ann);
        play();
        // In this one case the player ends 10 chips above the start, beyond the 6 returned for the
        // three cards. The string_view makes this a comparison of text, not of pointers.
        const int entryChips = std::string_view(name) == "never came to the round" ? 10 : 0;
        EXPECT_EQ(player(ann).chips, before.chips + entryChips) << name;
        EXPECT_EQ(player(ann).gems, before.gems) << name;
    }
}

TEST_F(Rounds, ARoundThatWasLeftOrClaimedIsNotRefunded) {
    for (const bool claimed : {false, true}) {
        const server::Player before = player(ann);
        buyAutoDaub(1);
        inRoom(ann, "game/enter_room");
        startRound(ann, 2);
        // Entering the room again during the round counts as leaving it. Both refund commands then
        // still succeed but return nothing, so 2 cards stay paid with 4 chips and one auto daub
        // with 2 gems.
        claimed ? claim(ann, "0|0|0|0|0|0|0|0|0") : inRoom(ann, "game/enter_room");
        ok(ann, "game/refund");
        ok(ann, "game/refund_auto_daub");
        EXPECT_EQ(player(ann).chips, before.chips - 4);
        EXPECT_EQ(player(ann).gems, before.gems - 2);
    }
}

TEST_F(Rounds, APlayerHearsOfTheirOwnRoundWhateverHasBegunSince) {
    const Json::Value own = startRound(ann, 1);
    waitForLastBingo();
    const Client bob = login("bob");
    // Ann's round has no bingos left, so Bob gets a new one. Ann has not claimed yet, and her
    // status must keep showing her own round.
    EXPECT_NE(startRound(bob, 1)["game_id"], own["game_id"]);
    EXPECT_EQ(status(ann)["current_game_id"], own["game_id"]);
    EXPECT_EQ(status(ann)["chance_left"], 0);
}

TEST_F(Rounds, CardsMoveFreeOfChargeFromARoundThatIsCalledOff) {
    const Json::Value first = startRound(ann, 2);
    running->callOffRound();
    EXPECT_EQ(status(ann)["chance_left"], 0);
    EXPECT_NE(status(ann)["current_game_id"], first["game_id"]);

    // Fixes the opening balls of the next draw, so that index 1 is known to be 70.
    running->editConditions([](server::Conditions& conditions) { conditions.nextDraw = {7, 70}; });
    const Fields cards{{"mode", "1"}, {"num_card", "2"}, {"bet", "0"}};
    const Json::Value next = inRoom(ann, "game/switch_game", cards);
    EXPECT_NE(next["game_id"], first["game_id"]);
    EXPECT_EQ(next["room_num_seq"][1], 70);
    // Switching again returns the same round. The 4 chips below are the price of the first
    // purchase alone.
    EXPECT_EQ(inRoom(ann, "game/switch_game", cards), next);
    EXPECT_EQ(player(ann).chips, fresh.chips - 4);
}

TEST_F(Rounds, CardsThatMoveLeaveTheAbandonedRoundsPowerUpsBehind) {
    running->editConditions([](server::Conditions& conditions) { conditions.nextPower = 100004; });
    startRound(ann, 2);
    inRoom(ann, "game/get_power_item");
    inRoom(ann, "game/use_power_item"); // Chips on both cards, paid with the claim.
    // This second power-up is offered but not used, so both a used and an open one are pending
    // when the round is called off.
    inRoom(ann, "game/get_power_item");
    running->callOffRound();

    const Json::Value next = inRoom(ann, "game/switch_game", {{"mode", "1"}, {"num_card", "2"}, {"bet", "0"}});
    now = next["round_start_ts"].asInt64();
    const int powerUps = player(ann).powerItems();
    inRoom(ann, "game/use_power_item");
    EXPECT_EQ(player(ann).powerItems(), powerUps) << "used without being offered in this round";
    // The first power-up put chips on both cards, yet the claim pays 0, as they belonged to the
    // abandoned round.
    EXPECT_EQ(claim(ann, "0|0|0|0|0|0|0|0|0")["chip"], 0);
}

TEST_F(Rounds, TheUnlimitedCardPaysForCardsUntilItRunsOut) {
    ok(ann, "item/buy", {{"iid", "168101\n"}});
    EXPECT_EQ(info(ann, "user_info")["item"][0]["expiry"].asInt64(), now + 30 * 60);
    startRound(ann, 8);
    EXPECT_EQ(player(ann).chips, fresh.chips);
    // startRound has already moved the clock past the purchase, so this lands beyond the expiry
    // and not exactly on it. The next card then costs the usual 2 chips.
    now += 30 * 60;
    EXPECT_TRUE(info(ann, "user_info")["item"].empty());
    buyCards(ann, 1);
    EXPECT_EQ(player(ann).chips, fresh.chips - 2);
}

TEST_F(Rounds, TreasureCardsCompleteACollectionThatPaysOnce) {
    running->editPlayer([](server::Player& player) { player.level = 30, player.gems = 1000; });
    int found = 0;
    std::vector<int> announced;
    for (int round = 0; round < 4; ++round) {
        startRound(ann, 8, Meadow, 2);
        const Json::Value payout = claim(ann, "0|0|0|0|0|40|0|0|0");
        const auto quantities = numbersIn(payout["treasure"], "qty");
        found += std::reduce(quantities.begin(), quantities.end());
        std::ranges::copy(numbersIn(payout["cmplt_collection_list"]), std::back_inserter(announced));
    }
    const auto owned = numbersIn(info(ann, "user_item_list", R"({"type":6,"rid":154000})"), "qty");
    // Four claims of 40 treasures make 160, and the player still owns all of them, so completing
    // the collection takes none away.
    EXPECT_EQ(found, 160);
    EXPECT_EQ(std::reduce(owned.begin(), owned.end()), 160);
    EXPECT_THAT(announced, ElementsAre(1));
    // Each round costs 16 gems, 2 for each of the 8 treasure cards. The 15 is the reward, added
    // once although later rounds bring more treasures of the room.
    EXPECT_EQ(player(ann).gems, 1000 - 4 * 16 + 15);
    EXPECT_EQ(info(ann, "user_collection_list")[0]["cmplt"], true);
    ok(ann, "user/set_frame", {{"iid", "144001\n"}});
}

TEST_F(Rounds, ChestsGiveWhatTheyShowAndNoTreasureWhereTheRoomHasNone) {
    running->editPlayer([](server::Player& player) { player.keys = 100; });
    for (const std::string& room : {Meadow, TournamentHall}) {
        startRound(ann, 2, room);
        inRoom(ann, "game/claim_raw_reward", {{"r", "0|0|0|0|40|0|0|0|0"}, {"d", "40"}}, room);
        const server::Player before = player(ann);
        std::map<int, int> byType;
        // The copy into a Json::Value is needed: a plain subscript would refer into the reply, a
        // temporary that may be destroyed before the loop runs.
        for (const Json::Value& reward : Json::Value(inRoom(ann, "game/open_chest", {{"qty", "40"}}, room)["reward"]))
            byType[reward["type"].asInt()] += reward["amt"].asInt();
        EXPECT_EQ(player(ann).keys, before.keys - 40);
        EXPECT_EQ(player(ann).coins, before.coins + byType[1]);
        EXPECT_EQ(player(ann).powerItems(), before.powerItems() + byType[4]);
        // A missing type reads as 0 here, so the check also demands that TournamentHall gave no
        // treasure at all.
        EXPECT_EQ(byType[6] > 0, room == Meadow);
    }
}

TEST_F(Rounds, ALonePlayerWaitsTenSecondsForARoundOfAboutTwoMinutes) {
    running->editPlayer([](server::Player& player) { player.level = 30; });
    running->grant(170001, 3);
    for (const Json::Value& room : info(ann, "room_list")) {
        const std::string id = room["rid"].asString();
        const std::int64_t bought = now;
        startRound(ann, 1, id);
        EXPECT_EQ(now - bought, 10);
        now += 30;
        EXPECT_THAT(numbersIn(status(ann, id)["winners"], "pid"), IsEmpty()) << id;
        const bool fullCard = room["pattern"][0] == 32;
        // Counts from the start of the round, with the 30 seconds already passed included. As the
        // wait moves in threes, 24 steps give 30 + 72 = 102, the shortest result that is allowed.
        EXPECT_THAT(30 + waitForLastBingo(id), AllOf(Ge(100), Le(fullCard ? 265 : 170))) << id;
    }
}

TEST_F(Rounds, EachLineOfChatIsHeardOnce) {
    running->editConditions([](server::Conditions& conditions) { conditions.houseChat = false; });
    const Client bob = login("bob");
    // Each player keeps a reading mark, the srv_ts of the last reply, and sends it with the next
    // request to get only newer lines.
    std::map<int, std::string> readUpTo{{ann.id, "0"}, {bob.id, "0"}};
    const auto chat = [&](const Client& client, const std::string& json = {}) {
        const Json::Value reply =
            inRoom(client, json.empty() ? "chat/get" : "chat/add", {{"ts", readUpTo[client.id] + '\n'}, {"msg", json}});
        readUpTo[client.id] = reply["srv_ts"].asString();
        std::vector<std::string> lines;
        for (const Json::Value& line : reply["chat_list"])
            lines.push_back(line["msg"].asString());
        return lines;
    };
    // The text as the server hands it out: the escapes are decoded and the line break has become a
    // space, while the outer quotes remain.
    const std::string first = "\"café & \"tea\" 100%\"";
    EXPECT_THAT(chat(bob), IsEmpty());
    EXPECT_THAT(chat(ann, R"("caf\u00e9 & \"tea\"\n100%")"), ElementsAre(first));
    // Sent in the same second as the previous reading mark, so the reply leaves it out. It must
    // not be lost, and the poll 3 seconds later brings it.
    EXPECT_THAT(chat(ann, R"("again")"), IsEmpty());
    now += 3;
    EXPECT_THAT(chat(ann), ElementsAre("\"again\""));
    EXPECT_THAT(chat(bob), ElementsAre(first, "\"again\""));
    now += 3;
    EXPECT_THAT(chat(bob), IsEmpty());
    EXPECT_TRUE(inRoom(bob, "chat/get", {{"ts", "-1"}})["chat_list"].empty());
    EXPECT_TRUE(inRoom(bob, "chat/get", {{"ts", "0"}}, TournamentHall)["chat_list"].empty());

    running->editConditions([](server::Conditions& conditions) { conditions.houseChat = true; });
    startRound(ann, 1);
    EXPECT_EQ(chat(ann).size(), 1U); // The house's greeting; its later remarks are not due yet.
}

} // namespace
} // namespace test
