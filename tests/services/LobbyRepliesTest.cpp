#include "Services/Replies/Catalogue.h"
#include "Services/Replies/ClientInfo.h"
#include "Services/Replies/Promotions.h"
#include "Services/Replies/RoomStatusList.h"
#include "Services/Replies/Tips.h"
#include "Services/Replies/UserCollections.h"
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
    ServerAPIUtils::parseResponseString(
        fmt::format(R"({{"suc": 1, "srv_ver": 1, "med_ver": 2, "data_ver": 3, "item_ver": 4, "srv_ts": 1000, )"
                    R"("getinfo": {}{}{}}})",
                    getinfo, members.empty() ? "" : ", ", members),
        reply);
    return reply;
}

std::vector<TipsObject> tipsIn(std::string_view document) {
    const Json::Value parsed = JsonReader::parse(document).value_or(Json::nullValue);
    return readTips(parsed);
}

TEST(TipsDocument, ReadsEachTipWithItsDefaults) {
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
    for (const std::string_view document : {"", "[]", "{}", R"({"news_tips": {"msg": "Hi"}})", R"({"news_tips": 3})"})
        EXPECT_THAT(tipsIn(document), IsEmpty()) << document;
}

TEST(TipsDocument, IsStoredAsTheReplyBroughtIt) {
    const ApiResponse reply = replyWith(R"({"news_tips": [{"msg": "Hi", "type": 1}, {"msg": "Ho"}], "x": 1})");
    EXPECT_THAT(tipsIn(tipsDocumentOf(reply)), ElementsAre(TipsObject{"Hi", 1}, TipsObject{"Ho"}));
    EXPECT_THAT(tipsIn(tipsDocumentOf(replyWith("{}"))), IsEmpty());
}

TEST(VersionCheck, NeedsTheClientBlockAndTakesOnlyATextForTheStoreLink) {
    EXPECT_EQ(readClientInfo(replyWith("{}")), std::nullopt);
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": null})")), std::nullopt);
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": 5})")), ClientInfo{});
    EXPECT_EQ(readClientInfo(replyWith(
                  R"({"client_info": {"as_ver": "1.2", "as_size": "9 MB", "as_link": "market://x", "update": 1}})")),
              (ClientInfo{"1.2", "9 MB", "market://x", 1}));
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": {"as_ver": 1.2, "as_link": null, "update": "1"}})")),
              ClientInfo{});
    EXPECT_EQ(readClientInfo(replyWith(R"({"client_info": {"as_link": 7}})"))->asLink, std::nullopt);
}

TEST(RoomStatus, ReadsEachRoomAndNothingElse) {
    const ApiResponse reply = replyWith(R"({"room_status": [{"rid": 151000, "med_ver": 3, "tor_end_ts": 1600,)"
                                        R"( "valid": true}, {"rid": "7", "med_ver": null, "valid": 1}, 4]})");
    EXPECT_THAT(readRoomStatusList(reply),
                ElementsAre(RoomStatusEntry{151000, 3, 1600, true}, RoomStatusEntry{0, 0, 0, true}, RoomStatusEntry{}));
    for (const std::string_view block : {R"({})", R"({"room_status": {"rid": 1}})", R"({"room_status": null})"})
        EXPECT_THAT(readRoomStatusList(replyWith(block)), IsEmpty()) << block;
}

TEST(Promotions, TakeOneEntryAsAListOfOne) {
    const PromoEntry sale{ItemType::Coins, "sale.png", 1600};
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
    EXPECT_THAT(readUserCollections(replyWith(
                    R"({"user_collection_list": [{"cid": 7, "item_type_cnt": 2, "cmplt": 1}, {"cid": "8"}]})")),
                ElementsAre(UserCollection{7, 2}, UserCollection{}));
    EXPECT_THAT(readUserCollections(replyWith(R"({"user_collection_list": {"cid": 7}})")), IsEmpty());
}

TEST(CatalogueLists, FindEachListUnderItsOwnName) {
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
    EXPECT_FALSE(readCatalogueLists(without).items.exists());
}

} // namespace
