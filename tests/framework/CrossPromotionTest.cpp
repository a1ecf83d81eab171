/*
 * Drives the engine's facade against a loopback HTTP server and compares what leaves over the wire
 * with what comes back to a delegate. Each test starts from an engine launched on a server that
 * answers success with an empty list, then changes the replies, asks through list() or rewards(),
 * and reads the delivery or the recorded requests. Requests are handled one at a time in call
 * order, so a finished list() means that an earlier connect is over too.
 */
#include "Generic/src/CKTDeviceUtils.h"
#include "Generic/src/CKTUserDefault.h"
#include "Generic/src/DBModules/CDbProcedureAdaptor.h"
#include "Generic/src/KTUtility.h"
#include "KTApp/RVEngine/RVEngine_android.h"
#include "engine/core/Clock.h"
#include "tests/framework/CrossPromotionFixture.h"
#include "tests/support/LoopbackServer.h"

#include <json/json.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class CrossPromotion : public CrossPromotionFixture {
protected:
    CrossPromotion() {
        // The reply is in place before the launch. Both steps belong in this body because server,
        // a member of the derived class, does not exist while the base is being built.
        answerAlways(R"({"suc":1,"list":[]})");
        launch(server.url());
    }

    void answerAlways(const std::string& body) {
        server.setHandler([body](const HttpRequest&) { return HttpResponse::ok(body); });
    }

    [[nodiscard]] std::size_t requestsTo(const std::string& script) const {
        return std::ranges::count(server.requests(), script, &HttpRequest::target);
    }

    // Cuts the body right behind the header of the form part named data, which must be present,
    // and parses from there. The JSON reader stops at the end of the value, so the boundary after
    // it is ignored.
    static Json::Value dataOf(const HttpRequest& request) {
        const std::string opening = "name=\"data\"\r\n\r\n";
        Json::Value data;
        std::istringstream(request.body.substr(request.body.find(opening) + opening.size())) >> data;
        return data;
    }

    LoopbackServer server;
};

TEST_F(CrossPromotion, RequestsNameTheAppTheDeviceAndTheirOwnPairsWithoutBrackets) {
    RVEngineWrap second;
    EXPECT_EQ(facade.getRVCampaignUrl(1), "") << "until the new facade is initialised";
    // Brings the engine back without replacing its settings: the requests below still name app 76
    // and version 1.2, and they reach this server instead of the dead address.
    second.initWithAppId("99", "other", LoopbackServer::deadUrl(), "9.9", "other");
    facade.connect();
    facade.receiveCampaign(12, "r[1]", "c]ode");
    rewards();
    list(3);

    KTFramework::CKTDeviceUtils device;
    std::string id;
    ASSERT_TRUE(device.GetOpenUDID(id));
    using Pairs = std::map<std::string, std::string>;
    Json::Value common;
    for (const auto& [name, value] :
         Pairs{{"app_id", "76"}, {"app_version", "1.2"}, {"sdk", "1.7.0"}, {"unique_id", id}})
        common[name] = value;
    const Pairs deviceInfo{{"openudid", id},
                           {"secureudid", ""},
                           {"mac", device.GetMACID()},
                           {"mac_sha1", device.GetSHA1MacAddress()},
                           {"model", "Desktop"},
                           {"sys_name", "Android"},
                           {"sys_version", "4.4"},
                           {"ori", "0"},
                           {"udid", "0"},
                           {"idfa", "0"},
                           {"jail", "0"}};
    for (const auto& [name, value] : deviceInfo)
        common["device_info"][name] = value;

    const std::vector<std::pair<std::string, Pairs>> expected{
        {"/r/connect.php", {{"action", "connect"}}},
        {"/r/claimDone.php", {{"action", "claim_done"}, {"cam_id", "12"}, {"rid", "r1"}, {"rcode", "code"}}},
        {"/r/claim.php", {{"action", "claim"}}},
        {"/r/list.php", {{"action", "list"}, {"place_id", "3"}, {"show_installed", "1"}}},
    };
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        Json::Value data = common;
        for (const auto& [name, value] : expected[i].second)
            data[name] = value;
        EXPECT_EQ(requests[i].target, expected[i].first);
        EXPECT_EQ(requests[i].header("user-agent"), "KTTEST");
        EXPECT_EQ(dataOf(requests[i]), data);
    }
}

TEST_F(CrossPromotion, AGivenUniqueIdStandsInForTheDevices) {
    // Without the shutdown the first settings would stay in force. The 5000 characters of the id
    // show that a long one reaches the address uncut.
    RVEngineWrap::shutDown();
    const std::string id(5000, 'u');
    facade.initWithAppId("76", "key", "http://base", "1.2", id);
    EXPECT_EQ(facade.getRVCampaignUrl(4), "http://base/r/rvcampaigns.php?app_id=76&openudid=" + id + "&place_id=4");
}

// Text is converted leniently: 12abc becomes 12, the amount 25.9 becomes 25.0, and the boolean
// ref_code becomes the word true. The success mark may be true as well as 1.
TEST_F(CrossPromotion, ReadsEveryMemberOfACampaignFromText) {
    answerAlways(R"({"suc":true,"list":[
        {"cam_id":"12abc","cam_name":"N","cam_desc":"D","cam_img":"c.png","app_id":"76","tapp_id":"80",
         "tapp_img":"t.png","custom_type":"3","custom_id":"-4","amount":"25.9","tapp_status":"a","link":"L",
         "place_id":"2","app_store_id":"S","ref_id":"R","ref_code":true},
        {"tapp_status":"p"}, {"tapp_status":"i"}, {"tapp_status":"x"}, {"cam_name":null}]})");
    const auto delivery = list();

    // A default campaign apart from its status. The letters a, p and i give 2, 3 and 4, an unknown
    // letter gives 0, and a missing status gives 1.
    const auto withStatus = [](int status) {
        RVECampaign campaign;
        campaign.targetAppStatus = static_cast<RVECampaign::TargetAppStatus>(status);
        return campaign;
    };
    const RVECampaign full{12,  "N", "D", "c.png", 76,    80, "t.png", 3, -4, 25.0, RVECampaign::TargetAppStatus{2},
                           "L", 2,   "S", "R",     "true"};
    EXPECT_THAT(delivery.campaigns, ElementsAre(full, withStatus(3), withStatus(4), withStatus(0), withStatus(1)));
    EXPECT_FALSE(delivery.rewards);
    EXPECT_FALSE(delivery.failed);
}

TEST_F(CrossPromotion, RefusalsAndMalformedRepliesGiveAnEmptyList) {
    // The first four replies are accepted, but a wrong entry or a list of the wrong shape empties
    // the whole delivery, even when another entry is good. The others are failures, among them a
    // success mark given as text and brackets nested too deep to parse.
    const struct {
        HttpResponse reply;
        bool failed;
    } cases[] = {
        {{200, R"({"suc":1,"list":[]})"}, false},
        {{200, R"({"suc":1,"stop_flag":1,"list":[{"cam_id":"1"},{"cam_id":2}]})"}, false},
        {{200, R"({"suc":1,"stop_flag":1,"list":["text"]})"}, false},
        {{200, R"({"suc":1,"stop_flag":1,"list":{"a":{}}})"}, false},
        {{200, R"({"suc":0,"stop_flag":1,"list":[{}]})"}, true},
        {{200, R"({"suc":"1"})"}, true},
        {{200, R"({"suc":1e300})"}, true},
        {{200, "[1]"}, true},
        {{200, std::string(5000, '[')}, true},
        {{503, "<html>"}, true},
        {HttpResponse::dropped(), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply.body.substr(0, 80));
        server.setHandler([&each](const HttpRequest&) { return each.reply; });
        const auto delivery = rewards();
        EXPECT_TRUE(delivery.rewards);
        EXPECT_THAT(delivery.campaigns, IsEmpty());
        EXPECT_EQ(delivery.failed, each.failed);
        EXPECT_EQ(delivery.httpStatus, each.reply.status);
    }
    // Eleven cases make twelve requests: the dropped connection is tried twice, the 503 once. A
    // stop flag that took effect would have held back later requests and lowered the count.
    EXPECT_EQ(requestsTo("/r/claim.php"), std::size(cases) + 1) << "no stop flag counted, and the drop was retried";
}

TEST_F(CrossPromotion, ConnectsUntilItHasSucceededOnce) {
    // This reply goes to the first connect, which therefore fails. The second launch connects
    // again and succeeds, and the third sends no connect.
    server.enqueue(HttpResponse::ok(R"({"suc":0})"));
    for (int launches = 0; launches < 3; ++launches) {
        launch(server.url());
        facade.connect();
        list();
    }
    EXPECT_EQ(requestsTo("/r/connect.php"), 2U);
    EXPECT_TRUE(data.has("files/Documents/app.db"));
}

TEST_F(CrossPromotion, TheStopFlagHoldsForThreeDaysOrUntilThePlayerShowsInterest) {
    engine::Clock::useVirtualTime(engine::Clock::nowSeconds());
    answerAlways(R"({"suc":1,"stop_flag":1,"list":[{}]})");
    // The reply holds one blank campaign, so an empty delivery means that the request was skipped.
    // A true answer also sets the stop again, because the reply carries the flag.
    const auto asksTheServer = [this] { return !rewards().campaigns.empty(); };
    list();
    EXPECT_TRUE(asksTheServer()) << "only a reward list can stop";

    launch(server.url());
    // Three days are 259,200 seconds. One second before the end the stop still holds, despite the
    // new launch and a click with an empty argument.
    engine::Clock::advance(259'199);
    facade.sendClickPixel({});
    const auto skipped = rewards();
    EXPECT_THAT(skipped.campaigns, IsEmpty());
    EXPECT_EQ(skipped.httpStatus, 200);
    EXPECT_FALSE(skipped.failed);
    engine::Clock::advance(1);
    EXPECT_TRUE(asksTheServer());

    RVECampaign campaign;
    campaign.link = "https://example.test/campaign";
    const std::function<void()> interests[] = {
        [&] { std::ignore = facade.getRVCampaignUrl(1); },
        [&] { facade.clickCampaign("https://example.test/link"); },
        [&] { facade.clickCampaign(campaign, true); },
        [&] { RVEngine_android::shareEngine()->sendClickPixel(campaign); },
    };
    for (const auto& showInterest : interests) {
        // The stop was set by the last check of the previous round, or by the one before the loop.
        // Interest lifts it, and the next check sets it for the following round.
        EXPECT_FALSE(asksTheServer());
        showInterest();
        EXPECT_TRUE(asksTheServer());
    }
    EXPECT_THAT(java.openedAddresses(), ElementsAre("https://example.test/link", campaign.link));
}

TEST_F(CrossPromotion, CarriesOnWithAnUnwritableOrCorruptStore) {
    answerAlways(R"({"suc":1,"stop_flag":1,"list":[{}]})");
    auto& store = KTFramework::Singleton<KTFramework::KTUtility>::Instance()->userDefault;
    // SQLite now refuses writes on this connection, so the stop flag in the reply cannot be
    // stored.
    dynamic_cast<KTFramework::CKTUserDefault&>(*store).ExecuteQuery(KTFrameworkExt::DBModules::CDbProcedureAdaptor()
                                                                    << "pragma query_only = ON");
    EXPECT_EQ(rewards().campaigns.size(), 1U);
    facade.clickCampaign("https://example.test/");
    EXPECT_EQ(java.openedAddresses().size(), 1U);

    RVEngineWrap::shutDown();
    data.write("files/Documents/app.db", std::string(5000, 'x'));
    launch(server.url());
    EXPECT_TRUE(log.captured.contains("UserDefault is not created."));
    EXPECT_EQ(rewards().campaigns.size(), 1U);
    // Without a store, the flag in the previous reply does not hold back this request.
    EXPECT_EQ(rewards().campaigns.size(), 1U);
}

TEST_F(CrossPromotion, ADelegateMayRemoveItselfOrThrowAndARemovedOneIsNotCalled) {
    struct Unruly final : RVEngineDelegate {
        void receiveRVCampaigns(std::vector<RVECampaign>, int, bool) override {
            RVEngine_android::shareEngine()->removeDelegate(this);
            // Comes before the throw, or the test would wait in vain.
            called.set();
            throw std::runtime_error("unruly");
        }
        Poco::Event called;
    } unruly;
    facade.getRVCampaignListWithPlaceId(1, false, &unruly);
    ASSERT_TRUE(unruly.called.tryWait(20'000));
    EXPECT_FALSE(list().failed);
    EXPECT_TRUE(log.captured.contains("ERR for calling request Delegate. unruly"));

    // The connect goes out only when the list's reply has been handled.
    server.hold();
    facade.getRVCampaignListWithPlaceId(1, false, &inbox);
    facade.connect();
    // A new facade leaves the engine uninitialised, and the removal below must work in that state
    // too.
    const RVEngineWrap notYetInitialised;
    facade.removeDelegate(&inbox);
    server.release();
    // Two lists came before, so the held list is the third request and the connect the fourth.
    ASSERT_TRUE(server.waitForRequests(4));
    EXPECT_TRUE(inbox.isEmpty());
}

TEST_F(CrossPromotion, ShuttingDownDoesNotWaitForARequestInFlight) {
    server.hold();
    facade.getRVCampaignListWithPlaceId(1, false, &inbox);
    facade.connect();
    // Makes sure that the shutdown meets a request already on the wire, with the connect still
    // queued behind it.
    ASSERT_TRUE(server.waitForRequests(1));

    const auto start = std::chrono::steady_clock::now();
    RVEngineWrap::shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    facade.connect();
    EXPECT_TRUE(inbox.isEmpty());
    EXPECT_EQ(server.requests().size(), 1U);
}

} // namespace
} // namespace test
