/*
 * Checks the functions that turn a server reply into typed values. replyWith() writes a JSON reply
 * around the part under test and has it parsed, a read function picks out its block, and the
 * result is compared with a value written by hand. The cases pin down how bad input is treated: a
 * member of the wrong kind falls back to its default, and a malformed entry in a list generally
 * keeps its place as a default value. Whether a lone object counts as a list of one differs
 * between blocks, so that is tested block by block.
 */
#include "Services/Replies/CardPurchase.h"
#include "Services/Replies/Catalogue.h"
#include "Services/Replies/ClientInfo.h"
#include "Services/Replies/EnteredRoom.h"
#include "Services/Replies/LobbyArrival.h"
#include "Services/Replies/Login.h"
#include "Services/Replies/MediaFiles.h"
#include "Services/Replies/Promotions.h"
#include "Services/Replies/RoomStatusList.h"
#include "Services/Replies/SubRoomStatus.h"
#include "Services/Replies/Tips.h"
#include "Services/Replies/UserCollections.h"
#include "Services/Replies/UserStats.h"
#include "Services/Server/ServerAPIUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Action = TipsObject::Action;

/// A successful reply with these information blocks and these members beside them.
ApiResponse replyWith(std::string_view getinfo, std::string_view members = "") {
    ApiResponse reply;
    // Doubled braces are how fmt writes a literal brace. The comma is added only when there are
    // members: "{}" with "token": "t" ends in "getinfo": {}, "token": "t"}, while without members
    // the reply closes right after the block.
    ServerAPIUtils::parseResponseString(
        fmt::format(R"({{"suc": 1, "srv_ver": 1, "med_ver": 2, "data_ver": 3, "item_ver": 4, "srv_ts": 1000, )"
                    R"("getinfo": {}{}{}}})",
                    getinfo, members.empty() ? "" : ", ", members),
        reply);
    return reply;
}

// Text that cannot be parsed becomes a null value, which reads as a document without tips.
std::vector<TipsObject> tipsIn(std::string_view document) {
    const Json::Value parsed = JsonReader::parse(document).value_or(Json::nullValue);
    return readTips(parsed);
}

TEST(TipsDocument, ReadsEachTipWithItsDefaults) {
    // The last number of a tip depends on its action. Opening a room or a collection takes rid, so
    // a tab beside it is ignored; opening the shop turns the tab into a number: gem is 5, key is
    // 6, and special, an unknown name or no tab is 1. Numbers sent as text are not converted, and
    // an entry that is no object still yields a default tip.
    const std::pair<std::string_view, TipsObject> cases[] = {
        {R"({"msg": "Hi", "type": 1, "action": 1, "action_info": {"rid": 151000}})",
         {"Hi", 1, Action::EnterRoom, 151000}},
        {R"({"action": 3, "action_info": {"rid": 7, "tab": "gem"}})", {"", 0, Action::OpenCollection, 7}},
        {R"({"action": 2, "action_info": {"tab": "gem"}})", {"", 0, Action::OpenShop, 5}},
        {R"({"action": 2, "action_info": {"tab": "key"}})", {"", 0, Action::OpenShop, 6}},
        {R"({"action": 2, "action_info": {"tab": "special"}})", {"", 0, Action::OpenShop, 1}},
        {R"({"action": 2, "action_info": {"tab": "gems"}})", {"", 0, Action::OpenShop, 1}},
        {R"({"action": 2})", {"", 0, Action::OpenShop, 1}},
        {R"({"msg": 5, "type": "1", "action": "1", "action_info": {"rid": "9"}})", {}},
        {R"({"action": 4, "action_info": []})", {"", 0, Action::OfferFacebook, 0}},
        {R"("not a tip")", {}},
    };
    for (const auto& [entry, tip] : cases)
        EXPECT_THAT(tipsIn(fmt::format(R"({{"news_tips": [{}]}})", entry)), ElementsAre(tip)) << entry;
}

TEST(TipsDocument, WithoutAListHasNoTips) {
    // A single tip outside a list is not accepted as a list of one.
    for (const std::string_view document : {"", "[]", "{}", R"({"news_tips": {"msg": "Hi"}})", R"({"news_tips": 3})"})
        EXPECT_THAT(tipsIn(document), IsEmpty()) << document;
}

TEST(TipsDocument, IsStoredAsTheReplyBroughtIt) {
    // The stored document is read back with the same reader, so this covers the whole way from
    // reply to storage text to tips. A reply without tips must also give a document that can be
    // read.
    const ApiResponse reply = replyWith(R"({"news_tips": [{"msg": "Hi", "type": 1}, {"msg": "Ho"}], "x": 1})");
    EXPECT_THAT(tipsIn(tipsDocumentOf(reply)), ElementsAre(TipsObject{"Hi", 1}, TipsObject{"Ho"}));
    EXPECT_THAT(tipsIn(tipsDocumentOf(replyWith("{}"))), IsEmpty());
}

TEST(VersionCheck, NeedsTheClientBlockAndTakesOnlyATextForTheStoreLink) {
    EXPECT_EQ(readClientInfo(replyWith("{}")), std::nullopt);
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": null})")), std::nullopt);
    // A block that is present but not an object still counts as client information, with defaults;
    // only a missing or null block gives nullopt.
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": 5})")), ClientInfo{});
    EXPECT_EQ(readClientInfo(replyWith(
                  R"({"client_info": {"as_ver": "1.2", "as_size": "9 MB", "as_link": "market://x", "update": 1}})")),
              (ClientInfo{"1.2", "9 MB", "market://x", 1}));
    // The unquoted 1.2 is a number and the quoted "1" is a text, so neither is converted to the
    // kind its member needs.
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": {"as_ver": 1.2, "as_link": null, "update": "1"}})")),
              ClientInfo{});
    // A number gives no link at all, which callers can tell apart from an empty text.
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": {"as_link": 7}})"))->asLink, std::nullopt);
}

TEST(RoomStatus, ReadsEachRoomAndNothingElse) {
    // Three entries go in and three come out. The text "7" reads as 0, the number 1 counts as true
    // for valid, and the bare 4 becomes a default entry.
    const ApiResponse reply = replyWith(R"({"room_status": [{"rid": 151000, "med_ver": 3, "tor_end_ts": 1600,)"
                                        R"( "valid": true}, {"rid": "7", "med_ver": null, "valid": 1}, 4]})");
    EXPECT_THAT(readRoomStatusList(reply),
                ElementsAre(RoomStatusEntry{151000, 3, 1600, true}, RoomStatusEntry{0, 0, 0, true}, RoomStatusEntry{}));
    for (const std::string_view block : {R"({})", R"({"room_status": {"rid": 1}})", R"({"room_status": null})"})
        EXPECT_THAT(readRoomStatusList(replyWith(block)), IsEmpty()) << block;
}

TEST(Promotions, TakeOneEntryAsAListOfOne) {
    const PromoEntry sale{ItemType::Coins, "sale.png", 1600};
    // The server may send one promotion as a plain object, which must give the same result as a
    // list holding it. A number gives no promotions, while a list entry with members of the wrong
    // kind stays as a default promotion.
    const std::pair<std::string_view, std::vector<PromoEntry>> cases[] = {
        {R"({"iab_promo_list": {"type": 1, "image": "sale.png", "end_ts": 1600}})", {sale}},
        {R"({"iab_promo_list": [{"type": 1, "image": "sale.png", "end_ts": 1600}, {"type": 13}]})",
         {sale, {ItemType::ComboPackage, "", 0}}},
        {R"({"iab_promo_list": [{"type": "1", "image": 3, "end_ts": "1600"}]})", {PromoEntry{}}},
        {R"({"iab_promo_list": []})", {}},
        {R"({"iab_promo_list": 1600})", {}},
        {R"({})", {}},
    };
    for (const auto& [block, promotions] : cases)
        EXPECT_EQ(readPromotions(replyWith(block)), promotions) << block;
}

TEST(UserCollections, ReadEachCollectionAndNothingElse) {
    // The cmplt member has no effect on the expected value, and the text "8" is not taken as an
    // id.
    EXPECT_THAT(readUserCollections(replyWith(
                    R"({"user_collection_list": [{"cid": 7, "item_type_cnt": 2, "cmplt": 1}, {"cid": "8"}]})")),
                ElementsAre(UserCollection{7, 2}, UserCollection{}));
    // Unlike promotions, a lone collection object is not read as a list of one.
    EXPECT_THAT(readUserCollections(replyWith(R"({"user_collection_list": {"cid": 7}})")), IsEmpty());
}

TEST(CatalogueLists, FindEachListUnderItsOwnName) {
    // Plain numbers stand in for the lists. As they all differ, two lists swapped in the reader
    // would change the order found below.
    const ApiResponse reply =
        replyWith(R"({"lvl_list": 1, "room_list": 2, "collection_list": 3, "trophy_list": 4, "achievement_list": 5,)"
                  R"( "shop_item_list": 6, "item_list": 7})");
    const CatalogueLists lists = readCatalogueLists(reply);
    std::vector<int> found;
    for (const JsonReader& list : {lists.levels, lists.rooms, lists.collections, lists.trophies, lists.achievements,
                                   lists.shopItems, lists.items})
        found.push_back(list.asInt());
    EXPECT_THAT(found, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    const ApiResponse without = replyWith("{}");
    // A list absent from the reply gives a reader that reports so, instead of a failure.
    EXPECT_FALSE(readCatalogueLists(without).items.exists());
}

TEST(MediaFiles, ReadEachFileOfTheList) {
    const ApiResponse reply =
        replyWith(R"({"res_med_item_list": {"file_list": [{"id": 2, "url": "a.zip", "type": 3, "sql_path": "a.sql"},)"
                  R"( {"id": "1", "url": 5, "sql_path": null}]}})");
    EXPECT_THAT(readMediaFiles(reply), ElementsAre(MediaFile{2, "a.zip", 3, "a.sql"}, MediaFile{}));
    // Both levels are checked: the outer block must be an object and file_list inside it must be a
    // list.
    for (const std::string_view block : {R"({"res_med_item_list": []})", R"({"res_med_item_list": {"file_list": {}}})"})
        EXPECT_THAT(readMediaFiles(replyWith(block)), IsEmpty()) << block;
}

TEST(Login, ReadsTheTokenTheLinkAndTheReward) {
    // These members sit beside getinfo, not inside it. For link and new, true and 1 mean yes,
    // while 2 and texts mean no. The reward is the amount of the first list entry, 50 and not 9 in
    // the first case; a lone object or an amount sent as text gives 0.
    const std::pair<std::string_view, Login> cases[] = {
        {R"("token": "t", "link": 1, "new": true, "fb_link_reward": [{"amt": 50}, {"amt": 9}])", {"t", true, true, 50}},
        {R"("link": true, "new": 1, "fb_link_reward": {"amt": 50})", {"", true, true, 0}},
        {R"("token": 7, "link": 2, "new": "yes", "fb_link_reward": [])", {}},
        {R"("link": "1", "fb_link_reward": [{"amt": "50"}])", {}},
    };
    for (const auto& [members, login] : cases)
        EXPECT_EQ(readLogin(replyWith("{}", members)), login) << members;
    // The player id comes from inside getinfo, and user_info must be an object: wrapped in a list,
    // it leaves the id at 0.
    EXPECT_EQ(readLogin(replyWith(R"({"user_info": {"id": 42}})")).playerId, 42);
    EXPECT_EQ(readLogin(replyWith(R"({"user_info": [{"id": 42}]})")).playerId, 0);
}

TEST(LobbyArrival, ReadsTheDailyBonusByItsSources) {
    const DailyBonus bonus = readLobbyArrival(replyWith(R"({"user_daily_bonus": {"active": 1, "next_cutoff_ts": 1900,)"
                                                        R"( "bonus": [{"src": 2, "src_qty": 3, "rwd": 30},)"
                                                        R"( {"src": 1, "src_qty": 4}, {"src": 3, "rwd": 99}]}})"))
                                 .dailyBonus;
    // The src number decides where an entry goes, not its place in the list: source 1 fills the
    // first pair with quantity 4 and no reward, source 2 the second with 3 and 30. Source 3 is
    // dropped.
    EXPECT_EQ(bonus, (DailyBonus{true, 1900, {4, 0}, {3, 30}}));
    // A bonus given as a lone object is ignored, and neither the text "1" nor 0.5 counts as
    // active, so these replies give the same result as one without the block.
    for (const std::string_view block :
         {R"({})", R"({"user_daily_bonus": {"active": "1", "next_cutoff_ts": null, "bonus": {"src": 1, "rwd": 5}}})",
          R"({"user_daily_bonus": {"active": 0.5}})"})
        EXPECT_EQ(readLobbyArrival(replyWith(block)).dailyBonus, DailyBonus{}) << block;
}

TEST(LobbyArrival, ReadsTheWelcomeBackRewardsAsOneOrMany) {
    // A reward may be one object or a list, and a missing iid reads as 0. A bare number is no
    // reward, even though it could be mistaken for an amount.
    const std::pair<std::string_view, std::vector<Reward>> cases[] = {
        {R"("reward": {"type": 1, "amt": 100})", {{ItemType::Coins, 0, 100}}},
        {R"("reward": [{"type": 1, "amt": 100}, {"type": 3, "iid": 5, "amt": 1}])",
         {{ItemType::Coins, 0, 100}, {ItemType::Keys, 5, 1}}},
        {R"("reward": [])", {}},
        {R"("reward": 100)", {}},
    };
    for (const auto& [members, rewards] : cases)
        EXPECT_EQ(readLobbyArrival(replyWith("{}", members)).welcomeBack, rewards) << members;
}

TEST(LobbyArrival, ReadsTheSpecialOffersWithTheirDefaults) {
    const LobbyArrival arrival = readLobbyArrival(
        replyWith(R"({"iab_upsell_product": [{"pid": "combo.1", "offer_id": 3, "end_ts": 1600}, {"pid": "combo.2",)"
                  R"( "offer_id": 0}, {"pid": 7, "offer_id": "2", "end_ts": "1600"}, {}]})"));
    // An offer_id of 0 becomes 1, while 3 is kept. Entries with wrong or missing members stay in
    // the list as default offers, so positions still match the reply.
    EXPECT_THAT(arrival.specialOffers, ElementsAre(SpecialOffer{"combo.1", 3, 1600}, SpecialOffer{"combo.2", 1, 0},
                                                   SpecialOffer{}, SpecialOffer{}));
    EXPECT_THAT(readLobbyArrival(replyWith(R"({"iab_upsell_product": {"pid": "combo.1"}})")).specialOffers, IsEmpty());
}

TEST(LobbyArrival, ListsTheFinishedTournamentsOnlyWhenTheirRewardsWait) {
    // Both 1 and 2 mean that rewards wait; 0 and the text "1" do not, and then the rooms are left
    // out even if listed. A single room number is taken as a list of one, but a number sent as
    // text is not.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {R"({"user_rank_reward": {"available": 1, "room_list": [154010, 154011]}})", {154010, 154011}},
        {R"({"user_rank_reward": {"available": 2, "room_list": 154010}})", {154010}},
        {R"({"user_rank_reward": {"available": 0, "room_list": [154010]}})", {}},
        {R"({"user_rank_reward": {"available": "1", "room_list": [154010]}})", {}},
        {R"({"user_rank_reward": {"available": 1, "room_list": "154010"}})", {}},
        {R"({})", {}},
    };
    for (const auto& [block, rooms] : cases)
        EXPECT_EQ(readLobbyArrival(replyWith(block)).finishedTournaments, rooms) << block;
}

TEST(EnteredRoom, TellsAMissingSubRoomFromANumberedOne) {
    // Room 0 is a valid answer and must stay distinct from no answer. Fractions are cut off, so
    // 4.7 gives 4, and true gives 1. 3e9 is above the largest int, 2147483647, and yields nothing,
    // whereas -2147483648 is the smallest int and still fits.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {R"("sub_room_id": 4)", 4},    {R"("sub_room_id": 0)", 0},
        {R"("sub_room_id": 4.7)", 4},  {R"("sub_room_id": true)", 1},
        {R"("sub_room_id": "4")", {}}, {R"("sub_room_id": null)", {}},
        {R"("sub_room_id": 3e9)", {}}, {R"("sub_room_id": -2147483648)", -2147483648},
        {R"("sub_room_id": [4])", {}}, {R"("room_id": 4)", {}},
    };
    for (const auto& [members, subRoom] : cases)
        EXPECT_EQ(readEnteredRoom(replyWith("{}", members)).subRoomId, subRoom) << members;
}

TEST(WaitingRoomStatus, UpdatesOnlyFromABlockAndKeepsItsOwnRoom) {
    // The members start with values other than their defaults, so an update that wrongly cleared
    // them would be noticed.
    SubRoomStatus status;
    status.roomId = 151000;
    status.subRoomId = 3;
    status.chanceLeft = 2;
    status.currentGameId = "g1";
    for (const std::string_view block : {R"({})", R"({"sub_room_status": []})", R"({"sub_room_status": null})"}) {
        const ApiResponse reply = replyWith(block);
        EXPECT_FALSE(hasSubRoomStatus(reply)) << block;
        // update() is called even though the reply has no usable block, and must then leave the
        // status as it was.
        status.update(reply);
        EXPECT_EQ(std::tie(status.roomId, status.subRoomId, status.chanceLeft, status.currentGameId),
                  std::tuple(151000, 3, 2, "g1"))
            << block;
    }
    const ApiResponse reply = replyWith(R"({"sub_room_status": {"current_game_id": "g2", "next_game_ts": 1600}})");
    EXPECT_TRUE(hasSubRoomStatus(reply));
    status.update(reply);
    // The block names no room, so both room ids survive. It has no count of chances either, but
    // that one falls from 2 to 0: once a block is present, what it omits is not all carried over.
    EXPECT_EQ(std::tie(status.roomId, status.subRoomId, status.chanceLeft, status.currentGameId, status.nextGameStart),
              std::tuple(151000, 3, 0, "g2", 1600));
}

TEST(CardPurchase, ReadsTheDrawOrderAndTheRound) {
    // The text "48" reads as 0 but keeps its place, so the numbers after it are not moved up in
    // the draw order.
    EXPECT_EQ(readCardPurchase(replyWith("{}", R"("room_num_seq": [6, 28, "48", 29], "game_id": "g1",)"
                                               R"( "round_start_ts": 1003)")),
              (CardPurchase{{6, 28, 0, 29}, "g1", 1003, true}));
    // A numeric game id gives an empty text, yet the reply still counts as naming a game.
    EXPECT_EQ(readCardPurchase(replyWith("{}", R"("room_num_seq": {"0": 6}, "game_id": 7, "round_start_ts": null)")),
              (CardPurchase{{}, "", 0, true}));
}

TEST(CardPurchase, NamesAGameWithAnyIdThatIsNotNull) {
    // Only the presence of a value matters here: 0 and an empty object name a game, while null and
    // a missing member do not.
    const std::pair<std::string_view, bool> cases[] = {
        {R"("game_id": "g9")", true},         {R"("game_id": 0)", true},
        {R"("game_id": {})", true},           {R"("game_id": null)", false},
        {R"("round_start_ts": 1003)", false},
    };
    for (const auto& [members, named] : cases)
        EXPECT_EQ(readCardPurchase(replyWith("{}", members)).namesGame, named) << members;
}

TEST(UserStats, ReadsEachCounterUnderItsOwnName) {
    // Nine different values reveal a counter that is read under another counter's name.
    const ApiResponse reply =
        replyWith(R"({"user_stats": {"bingo": 1, "bongo": 2, "coin_earned": 3, "chip_earned": 4, "chest_opened": 5,)"
                  R"( "treasure_owned": 6, "collection_completed": 7, "dauber_owned": 8, "frame_owned": 9}})");
    EXPECT_EQ(readUserStats(reply), (UserStats{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(readUserStats(replyWith(R"({"user_stats": {"bingo": null, "bongo": "2", "frame_owned": 9}})")),
              (UserStats{0, 0, 0, 0, 0, 0, 0, 0, 9}));
    // Five billion does not fit in 32 bits, so the coin counter has to be read and kept in a wider
    // type.
    EXPECT_EQ(readUserStats(replyWith(R"({"user_stats": {"coin_earned": 5000000000}})")).coinEarned, 5'000'000'000);
    // Here getinfo itself is a list, not an object, and the counters keep their defaults.
    EXPECT_EQ(readUserStats(replyWith("[]")), UserStats{});
}

} // namespace
