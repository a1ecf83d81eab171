/*
 * Feeds handwritten JSON to the functions that turn server replies into plain structs, without a
 * network or a fixture. Most tests wrap a text with replyOf(), pass it to a reader and compare the
 * fields. The rule behind them is that a missing or mistyped member never stops the reading: it
 * becomes zero, an empty text or an absent optional, and a number with a fraction is cut to a
 * whole one. The two layout tests at the end apply the same idea to engine::Value dictionaries
 * instead of JSON.
 */
#include "Services/Replies/Achievements.h"
#include "Services/Replies/ChestOpening.h"
#include "Services/Replies/EnteredRoom.h"
#include "Services/Replies/PromotionLayouts.h"
#include "Services/Replies/Refusal.h"
#include "Services/Replies/RoomChat.h"
#include "Services/Replies/RoundActions.h"
#include "Services/Replies/RoundClaim.h"
#include "Services/Replies/SecretRoomStatus.h"
#include "Services/Replies/ShopLists.h"
#include "Services/Replies/SubRoomStatus.h"
#include "Services/Replies/TournamentStandings.h"
#include "Services/Replies/UserItems.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// A successful reply with those members; its "getinfo" is what the blocks are read from.
ApiResponse replyOf(std::string_view members) {
    ApiResponse reply;
    reply.suc = ApiResponse::Success;
    reply.reply = JsonReader::parse(members).value();
    // A text without this member leaves getinfo null, and the readers must take that as having no
    // blocks at all.
    reply.getinfo = reply.reply["getinfo"];
    return reply;
}

ApiResponse statusReply(std::string_view block) {
    // The block goes in as raw JSON, so a test can put a list where an object belongs. Doubled
    // braces are fmt's way to write a single one.
    return replyOf(fmt::format(R"({{"getinfo": {{"sub_room_status": {}}}}})", block));
}

// The type of chance_left alone decides whether there is a status. A fraction such as 2.5 is still
// a number, while "3" in quotes, null and a missing member are not.
TEST(RoundReplies, AStatusCountsOnlyWithANumberOfBingosLeft) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"chance_left": 3})", true},
        {R"({"chance_left": 2.5})", true},
        {R"({"chance_left": "3"})", false},
        {R"({"chance_left": null})", false},
        {R"({})", false},
        {R"([3])", false},
    };
    for (const auto& [block, counts] : cases)
        EXPECT_EQ(readRoundStatus(statusReply(block)).status.has_value(), counts) << block;

    // Once chance_left is good, each other field is judged by itself. The id 17 is no text and
    // gives "", the time "1010" is no number and gives 0, and the missing card count of the next
    // game gives 0.
    const SubRoomStatus status = *readRoundStatus(statusReply(R"({"chance_left": 4, "current_game_id": 17,
        "next_game_id": "g2", "current_game_ts": 1000, "next_game_ts": "1010", "current_game_card_cnt": 12})"))
                                      .status;
    EXPECT_EQ(std::tuple(status.chanceLeft, status.currentGameId, status.nextGameId, status.currentGameStart,
                         status.nextGameStart, status.currentGameCardCount, status.nextGameCardCount),
              std::tuple(4, "", "g2", 1000, 0, 12, 0));
}

TEST(RoundReplies, AMissingStatusLeavesTheOneKnownAsItWas) {
    SubRoomStatus known;
    known.roomId = 7;
    known.chanceLeft = 5;
    known.currentGameId = "g1";
    known.localStart = 99;
    // The empty list stands for a missing block, so update() changes nothing.
    known.update(replyOf(R"({"getinfo": {"sub_room_status": []}})").info("sub_room_status"));
    EXPECT_EQ(std::tuple(known.roomId, known.chanceLeft, known.currentGameId, known.localStart),
              std::tuple(7, 5, "g1", 99));

    // An object replaces the server's fields as a whole, including those it does not name:
    // chance_left falls from 5 to 0. The room and the local start time are not read from the block
    // and stay.
    known.update(statusReply(R"({"current_game_id": "g3"})").info("sub_room_status"));
    EXPECT_EQ(std::tuple(known.roomId, known.chanceLeft, known.currentGameId, known.localStart),
              std::tuple(7, 0, "g3", 99));
    EXPECT_EQ(readSubRoomStatus(replyOf("{}")).currentGameId, "");
}

// Place and frame carry over from row to row, so the order of the list matters. Row 1 has no frame
// and takes 144003 from row 0; row 2 has a null place and takes 2 from row 1. The bare 7 still
// makes a row, with both values carried over. Player, picture and the other texts do not carry
// over: a missing or quoted pid gives -1, and the text "null" as fbid counts as none.
TEST(RoundReplies, AWinnerWithoutAPlaceOrAFrameHasThoseOfTheOneBefore) {
    const RoundStatus round = readRoundStatus(statusReply(R"({"chance_left": 1, "winners": [
        {"pid": 5, "fbid": "null", "avatar": "57.jpg", "frame": 144003, "place": 1},
        {"pid": "6", "fbid": "100200", "place": 2},
        {"frame": 144009, "place": null},
        7]})"));
    ASSERT_EQ(round.winners.size(), 4U);
    const auto row = [&](std::size_t index) {
        const auto& [place, winner] = round.winners[index];
        return std::tuple(place, winner.playerId, winner.facebookId, winner.avatar, winner.avatarFrame);
    };
    EXPECT_EQ(row(0), std::tuple(1, 5, "", "57.jpg", 144003));
    EXPECT_EQ(row(1), std::tuple(2, -1, "100200", "", 144003));
    EXPECT_EQ(row(2), std::tuple(2, -1, "", "", 144009));
    EXPECT_EQ(row(3), std::tuple(2, -1, "", "", 144009));
    EXPECT_THAT(readRoundStatus(statusReply(R"({"chance_left": 1, "winners": {"place": 1}})")).winners, IsEmpty());
}

// The message holds quotation marks inside its JSON string, and the outer pair is removed. A
// message that is one single mark is the edge case: it is both the first and the last character,
// must not be cut twice, and leaves an empty text. A line that cannot be read keeps its place as
// an empty one.
TEST(RoundReplies, ChatLinesLoseTheQuotesThatTheyComeIn) {
    const RoomChat chat = readRoomChat(replyOf(R"({"chat_list": [
        {"msg": "\"héllo 🎉\"", "frm_name": "Ann", "frm_pid": 12},
        {"msg": "\"", "frm_name": 5, "frm_pid": "12"},
        {"msg": 7}]})"));
    ASSERT_EQ(chat.lines.size(), 3U);
    EXPECT_THAT(chat.lines[0], FieldsAre("héllo 🎉", "Ann", 12));
    EXPECT_THAT(chat.lines[1], FieldsAre("", "", 0));
    EXPECT_THAT(chat.lines[2], FieldsAre("", "", 0));
    EXPECT_THAT(readRoomChat(replyOf(R"({"chat_list": {"msg": "\"hi\""}})")).lines, IsEmpty());
}

TEST(RoundReplies, TheRoundsAnswersReadWhatIsMissingAsNothing) {
    const ApiResponse full = replyOf(R"({"iid": 100002, "bingo": 2, "game_id": "g9", "sub_room_id": 4,
                                         "tor_enter_reward": {"type": 2, "iid": 0, "amt": 500}})");
    EXPECT_EQ(readPowerItemDraw(full).iid, 100002);
    EXPECT_EQ(readBingoAnswer(full).bingo, 2);
    EXPECT_EQ(readEnteredRoom(full).subRoomId, 4);
    EXPECT_EQ(readEnteredRoom(full).tournamentReward, (Reward{ItemType::Chips, 0, 500}));

    // The same members with the wrong types. For the two plain numbers that means 0, but the
    // sub-room and the reward are optional and become absent, so a caller can tell that none was
    // sent from a real value.
    const ApiResponse odd =
        replyOf(R"({"iid": "100002", "bingo": null, "game_id": null, "sub_room_id": "4", "tor_enter_reward": []})");
    EXPECT_EQ(readPowerItemDraw(odd).iid, 0);
    EXPECT_EQ(readBingoAnswer(odd).bingo, 0);
    EXPECT_EQ(readEnteredRoom(odd).subRoomId, std::nullopt);
    EXPECT_FALSE(readEnteredRoom(odd).tournamentReward);
}

// The reader fills an object that already holds the level and the bingos, and must leave these
// alone. The quoted coin_bet gives 0, chip 2.9 is cut to 2, and true counts as 1 key. The second
// treasure has no readable iid and stays in the list as an empty entry, and the two entries for
// 501 are not merged.
TEST(RoundReplies, AClaimSkipsCollectionsThatItDoesNotNameAndCountsTheRoomsTreasures) {
    RewardObject claim;
    claim.level = 7;
    claim.bingos = 2;
    readRoundClaim(replyOf(R"({"exp": 12, "lvl_up": 1, "coin": 300, "coin_bet": "40",
        "chip": 2.9, "t_chip": 3, "chest": 1, "key": true,
        "treasure": [{"iid": 501, "qty": 2}, {"iid": "502"}, {"iid": 501, "qty": 1}],
        "cmplt_collection_list": [0, 31, "32", 33],
        "getinfo": {"user_item_list": [{"type": 6, "iid": 501}, {"type": 6, "iid": 503}, {"type": 4}, 6]}})"),
                   claim);
    EXPECT_EQ(std::tuple(claim.exp, claim.levelUp, claim.coins, claim.coinsFromBets, claim.chips, claim.gems,
                         claim.chests, claim.keys),
              std::tuple(12, 1, 300, 0, 2, 3, 1, 1));
    EXPECT_EQ(std::tuple(claim.level, claim.bingos), std::tuple(7, 2));
    EXPECT_THAT(claim.treasures, ElementsAre(FieldsAre(501, 2), FieldsAre(0, 0), FieldsAre(501, 1)));
    // Both the 0 and the quoted "32" are left out, as neither names a collection.
    EXPECT_THAT(claim.completedCollections, ElementsAre(31, 33));
    // Counts the entries of type 6 in the item list, here 501 and 503, whatever their quantity;
    // the type 4 entry and the bare 6 do not count.
    EXPECT_EQ(claim.treasuresOwned, 2);
}

// treasuresWon() stops at the first entry whose iid is not above zero, even if good ones follow.
// With 502, -3, 501 it shows one treasure, and with 0, 501 none. wonChests() holds when at least
// one treasure is shown or the claim has chests, so a treasure alone is enough with chest 0.
TEST(RoundReplies, AnEmptyTreasureEndsTheListThatThePayoutShows) {
    const auto claimOf = [](std::string_view members) {
        RewardObject claim;
        readRoundClaim(replyOf(members), claim);
        return claim;
    };
    const std::pair<const char*, std::size_t> lists[] = {
        {R"({"treasure": [{"iid": 501, "qty": 2}], "chest": 0})", 1},
        {R"({"treasure": [{"iid": 501, "qty": 1}, {"iid": 501, "qty": 1}]})", 2},
        {R"({"treasure": [{"iid": 0, "qty": 1}, {"iid": 501, "qty": 1}]})", 0},
        {R"({"treasure": [{"iid": 502, "qty": 1}, {"iid": -3, "qty": 1}, {"iid": 501, "qty": 1}]})", 1},
        {R"({"treasure": [], "chest": 1})", 0},
        {R"({"treasure": {"iid": 501, "qty": 2}})", 0},
    };
    for (const auto& [members, shown] : lists) {
        const RewardObject claim = claimOf(members);
        EXPECT_EQ(claim.treasuresWon().size(), shown) << members;
        EXPECT_EQ(claim.wonChests(), shown > 0 || claim.chests > 0) << members;
    }
    // Thirty treasures are more than the claim keeps, or just as many, so the reader has to stop
    // at maxTreasures.
    std::string many = R"({"treasure": [{"iid": 1, "qty": 1})";
    for (int id = 2; id <= 30; ++id)
        many += fmt::format(R"(, {{"iid": {}, "qty": 1}})", id);
    EXPECT_EQ(claimOf(many + "]}").treasures.size(), RewardObject::maxTreasures);

    // A chest's treasure adds to its own entry, or fills the first empty one.
    RewardObject claim = claimOf(R"({"treasure": [{"iid": 501, "qty": 1}, {"iid": 0}, {"iid": 502, "qty": 1}]})");
    // The list starts as 501, empty, 502. The 2 go to the entry of 502 although an empty one comes
    // before it, making 3. Then 503 fills the gap, and 504 finds none and goes to the end. With
    // the gap closed, treasuresWon() shows all four.
    claim.addTreasure(502, 2);
    claim.addTreasure(503, 1);
    claim.addTreasure(504, 1);
    EXPECT_THAT(claim.treasuresWon(),
                ElementsAre(FieldsAre(501, 1), FieldsAre(503, 1), FieldsAre(502, 3), FieldsAre(504, 1)));
}

// A null err_msg and an unusable one give different texts: null is "Unknown Error", while a number
// or a missing member is "Unknown Message".
TEST(RoundReplies, ARefusalWithoutAReasonSaysWhetherOneWasNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"err_msg": "No chips"})", "No chips"},
        {R"({"err_msg": null})", "Unknown Error"},
        {R"({"err_msg": 7})", "Unknown Message"},
        {R"({})", "Unknown Message"},
    };
    for (const auto& [members, message] : cases)
        EXPECT_EQ(readRefusal(replyOf(members)).message, message) << members;
}

// The block is a list, and only its first entry is read, so the count is 3 and not 9. The unquoted
// 200 becomes an empty text instead of being dropped, which keeps the later ids at their
// positions.
TEST(RoundReplies, ASecretRoomsTicketsComeFromItsFirstStatus) {
    const SecretRoomStatus status = readSecretRoomStatus(replyOf(R"({"getinfo": {"user_room_status": [
        {"ticket_fbids": ["100", 200, "300"], "ticket_cnt": 3}, {"ticket_cnt": 9}]}})"));
    EXPECT_THAT(status.ticketFbids, ElementsAre("100", "", "300"));
    EXPECT_EQ(status.ticketCnt, 3);
    for (const char* block : {R"([])", R"({"ticket_cnt": 3})", R"([{"ticket_fbids": "100", "ticket_cnt": "3"}])"}) {
        const SecretRoomStatus none =
            readSecretRoomStatus(replyOf(fmt::format(R"({{"getinfo": {{"user_room_status": {}}}}})", block)));
        EXPECT_THAT(none.ticketFbids, IsEmpty()) << block;
        EXPECT_EQ(none.ticketCnt, 0) << block;
    }
}

// A reward with a type that cannot be read is kept as None with its amount of 50, not left out.
// The 3.5 is cut to 3, and a missing iid is 0. An object in place of the list gives no rewards.
TEST(RoundReplies, AnOpenedChestListsWhatItHeld) {
    EXPECT_THAT(
        readChestOpening(replyOf(R"({"reward": [{"type": 6, "iid": 501, "amt": 2}, {"type": "1", "amt": 50},
                                                        {"type": 2, "amt": 3.5}]})"))
            .reward,
        ElementsAre(Reward{ItemType::Treasure, 501, 2}, Reward{ItemType::None, 0, 50}, Reward{ItemType::Chips, 0, 3}));
    EXPECT_THAT(readChestOpening(replyOf(R"({"reward": {"type": 1, "amt": 50}})")).reward, IsEmpty());
}

TEST(RoundReplies, StandingsHaveAnOwnRowOnlyWhenTheServerSendsOne) {
    const TournamentStandings standings = readTournamentStandings(replyOf(R"({"getinfo": {
        "tor_rank_list": {"end_ts": 5000, "self": {"rank": 4, "pname": "Me", "score": 9},
                          "list": [{"rank": 1, "pname": "A very long name indeed", "score": 30}, {"rank": "2"}]},
        "tor_rank_reward": [{"start_rank": 1, "end_rank": 3, "list": [{"type": 2, "iid": 0, "amt": 500}]}, 8]}})"));
    const TorRankList& list = standings.rankList;
    EXPECT_TRUE(list.listed);
    EXPECT_EQ(list.endTs, 5000);
    ASSERT_TRUE(list.self);
    EXPECT_THAT(*list.self, FieldsAre(4, "Me", 9));
    ASSERT_EQ(list.list.size(), 2U);
    EXPECT_THAT(list.list[0], FieldsAre(1, "A very long name indeed", 30));
    EXPECT_THAT(list.list[1], FieldsAre(0, "", 0));
    ASSERT_EQ(standings.rewards.size(), 2U);
    // A tier has two reward places even when the server fills one or none, so the second is an
    // empty Reward here. The bare 8 gives a tier of zeros with both places empty.
    EXPECT_THAT(standings.rewards[0], FieldsAre(1, 3, ElementsAre(Reward{ItemType::Chips, 0, 500}, Reward{})));
    EXPECT_THAT(standings.rewards[1], FieldsAre(0, 0, ElementsAre(Reward{}, Reward{})));

    // An object with a member in it is enough for listed, even if that member is unusable: self as
    // the number 4 gives a listed ranking without an own row. An empty object counts as no
    // ranking.
    const std::pair<const char*, bool> blocks[] = {
        {R"({"self": 4})", true}, {R"({})", false}, {R"([])", false}, {R"("list")", false}};
    for (const auto& [block, listed] : blocks) {
        const TorRankList odd =
            readTournamentStandings(replyOf(fmt::format(R"({{"getinfo": {{"tor_rank_list": {}}}}})", block))).rankList;
        EXPECT_EQ(odd.listed, listed) << block;
        EXPECT_FALSE(odd.self) << block;
    }
}

// The entries are neither sorted nor merged: 9 appears twice, and the second one has no progress.
// Only a claimed that reads as true counts, so the text "yes" gives false.
TEST(RoundReplies, AchievementsKeepTheServersOrderAndAnAlertNeedsItsBlock) {
    const ApiResponse reply = replyOf(R"({"getinfo": {"user_achievement_list": [
        {"aid": 9, "progress": 3, "claimed": 1}, {"aid": "4", "progress": 2.5, "claimed": "yes"}, {"aid": 9}],
        "user_achievement_alert": {"alert": 2}}})");
    const std::vector<UserAchievement> achievements = readUserAchievements(reply);
    ASSERT_EQ(achievements.size(), 3U);
    EXPECT_THAT(achievements[0], FieldsAre(9, 3, true));
    EXPECT_THAT(achievements[1], FieldsAre(0, 2, false));
    EXPECT_THAT(achievements[2], FieldsAre(9, 0, false));
    EXPECT_EQ(readAchievementAlert(reply).alert, 2);

    // The optional tells a missing block from one without a usable number. No member or null gives
    // no alert at all, while an empty list or a quoted "2" gives an alert of 0.
    const std::pair<const char*, std::optional<int>> alerts[] = {{R"({})", std::nullopt},
                                                                 {R"({"user_achievement_alert": null})", std::nullopt},
                                                                 {R"({"user_achievement_alert": []})", 0},
                                                                 {R"({"user_achievement_alert": {"alert": "2"}})", 0}};
    for (const auto& [getinfo, alert] : alerts)
        EXPECT_EQ(readAchievementAlert(replyOf(fmt::format(R"({{"getinfo": {}}})", getinfo))).alert, alert) << getinfo;
    EXPECT_THAT(readUserAchievements(replyOf(R"({"getinfo": {"user_achievement_list": {"aid": 9}}})")), IsEmpty());
}

// The listed flag separates an empty list, which says that the player has no such items, from a
// reply that has no list. An object in that place is not a list, even if it looks like a single
// item.
TEST(RoundReplies, TheItemsAndTheShopsListsCountOnlyAsLists) {
    const UserItems owned = readUserItems(
        replyOf(R"({"getinfo": {"user_item_list": [{"type": 4, "iid": 100002, "qty": 3}, {"qty": "1"}]}})"));
    EXPECT_TRUE(owned.listed);
    ASSERT_EQ(owned.items.size(), 2U);
    EXPECT_THAT(owned.items[0], FieldsAre(ItemType::Power, 100002, 3));
    EXPECT_THAT(owned.items[1], FieldsAre(ItemType::None, 0, 0));
    EXPECT_TRUE(readUserItems(replyOf(R"({"getinfo": {"user_item_list": []}})")).listed);
    EXPECT_FALSE(readUserItems(replyOf(R"({"getinfo": {"user_item_list": {"type": 4}}})")).listed);

    // Both lists have to be there as lists; when either is missing or is an object, the reader
    // gives nothing instead of half a shop.
    const std::pair<const char*, bool> lists[] = {
        {R"({"shop_item_list": [], "item_list": [{"iid": 1}]})", true},
        {R"({"shop_item_list": [], "item_list": {}})", false},
        {R"({"item_list": []})", false},
    };
    for (const auto& [getinfo, read] : lists) {
        const std::optional<ShopLists> shop = readShopLists(replyOf(fmt::format(R"({{"getinfo": {}}})", getinfo)));
        EXPECT_EQ(shop.has_value(), read) << getinfo;
    }
    EXPECT_EQ(
        readShopLists(replyOf(R"({"getinfo": {"shop_item_list": [], "item_list": [{"iid": 1}]}})"))->items[0]["iid"],
        1);
}

engine::Value dictionary(engine::Value::Dictionary members) {
    return engine::Value(std::move(members));
}

// Colour parts are held to the range 0 to 255, so 300 becomes 255 and -4 becomes 0, and the
// missing blue is 255. Missing coordinates are 0. A background exists only where bg-file is given,
// which is why the button has none. A countdown-label that is a text, such as "soon", is treated
// as absent, and the button falls back to its defaults.
TEST(RoundReplies, ASalesLayoutHasACountdownOnlyWhereItIsADictionary) {
    using engine::Value;
    const SaleLayout sale = readSaleLayout(dictionary({
        {"countdown-label", dictionary({{"bg-file", Value("band.png")},
                                        {"bg-position-x", Value(4.0)},
                                        {"bg-position-y", Value(-6.0)},
                                        {"position-x", Value(10.0)},
                                        {"color_r", Value(300.0)},
                                        {"color_g", Value(-4.0)}})},
        {"button", dictionary({{"text", Value("Buy")}, {"position-y", Value(-80.0)}})},
    }));
    ASSERT_TRUE(sale.countdown);
    ASSERT_TRUE(sale.countdown->background);
    EXPECT_EQ(sale.countdown->background->file, "band.png");
    EXPECT_EQ(sale.countdown->background->position, engine::Vec2(4, -6));
    EXPECT_EQ(sale.countdown->position, engine::Vec2(10, 0));
    EXPECT_EQ(sale.countdown->color, (engine::Color{255, 0, 255}));
    EXPECT_FALSE(sale.button.background);
    EXPECT_EQ(sale.button.text, "Buy");
    EXPECT_EQ(sale.button.position, engine::Vec2(0, -80));

    const SaleLayout bare = readSaleLayout(dictionary({{"countdown-label", Value("soon")}}));
    EXPECT_FALSE(bare.countdown);
    EXPECT_EQ(bare.button.text, "");
    EXPECT_FALSE(readSaleLayout(Value()).countdown);
}

// Here a member that is present counts even when it is unusable: the background given as a bare
// text is there but names no file, and the empty label stands at (0, 0). Members that are not
// named, such as the offer and the countdown, stay absent.
TEST(RoundReplies, AnOffersLayoutNamesOnlyThePicturesThatItHas) {
    using engine::Value;
    const OfferLayout offer = readOfferLayout(dictionary({
        {"background", Value("back.png")},
        {"price", dictionary({{"file", Value("price_")}, {"position-x", Value(12.0)}})},
        {"label", dictionary({})},
    }));
    EXPECT_FALSE(offer.empty);
    EXPECT_EQ(offer.background, "");
    ASSERT_TRUE(offer.price);
    EXPECT_EQ(offer.price->file, "price_");
    EXPECT_EQ(offer.price->position, engine::Vec2(12, 0));
    EXPECT_FALSE(offer.offer);
    EXPECT_FALSE(offer.countdown);
    EXPECT_EQ(offer.label, engine::Vec2(0, 0));

    // Null, an empty dictionary and a plain text all count as no layout, which the empty flag
    // reports so that callers need not check each part.
    for (const Value& nothing : {Value(), dictionary({}), Value("meta")}) {
        const OfferLayout none = readOfferLayout(nothing);
        EXPECT_TRUE(none.empty);
        EXPECT_FALSE(none.background || none.price || none.offer || none.countdown || none.label);
    }
}

} // namespace
