#include "Services/Replies/Tips.h"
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

} // namespace
