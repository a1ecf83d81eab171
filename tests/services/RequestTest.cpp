/*
 * Drives the client's requests from the form text to the callback, mostly against a local server
 * that plays back queued replies. The fixture supplies the server, the caller, the log and the
 * list of what was heard. A test that uses callbacks queues its replies first, then posts, then
 * calls settle(), and looks at the results after that. The form text, the frame dispatcher and the
 * raw HTTP connection are tested without the fixture.
 */
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Server/HTTPConnection.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Workers.h"
#include "engine/platform/Jni.h"
#include "engine/scene/Sprite.h"
#include "tests/services/ClientFixture.h"

#include <Poco/Exception.h>

using test::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Requests = test::ClientFixture;

// Token, controller and action come first, then the plain parameters sorted by name, so b then a
// gives a=1&b=2, then the JSON fields, each ended by a newline, and getinfo last. In values +, &
// and % are escaped, as they would be decoded or start a new field; spaces, = and é pass
// unchanged. encodedParam() takes text that is already escaped, so a%2B does not become a%252B.
TEST(FormBody, KeepsItsOrderAndEscapesOnlyWhatWouldCutAField) {
    const std::pair<ApiRequest, std::string> cases[] = {
        {ApiRequest(), ""},
        {ApiRequest("game", "").param("b", 2).param("a", 1), "a=1&b=2"},
        {ApiRequest("game", "open_chest").getInfo("x").json("a", 1).param("room_id", 7).param("qty", 2).withToken("t+"),
         "token=t%2B&controller=game&action=open_chest&qty=2&room_id=7&a=1\n&getinfo={\"x\":[]}\n"},
        {ApiRequest().param("msg", "1+1=2 &token=é 100%").param(" android_imei", ""),
         " android_imei=&msg=1%2B1=2 %26token=é 100%25"},
        {ApiRequest().json("param", jsonObject({{"name", "A&B"}})), "param={\"name\":\"A%26B\"}\n"},
        {ApiRequest().encodedParam("sig", "a%2B"), "sig=a%2B"},
        {ApiRequest().getUserItems(-1, -1, 7), "getinfo={\"user_item_list\":{\"iid\":7}}\n"},
        {ApiRequest().getUserItems(-1), "getinfo={\"user_item_list\":null}\n"},
        {ApiRequest().getInfo("user_info", 5).getInfo("user_trophy_list", Json::nullValue).getUserInfo(),
         "getinfo={\"user_collection_list\":[],\"user_info\":5,\"user_trophy_list\":[]}\n"},
    };
    for (const auto& [request, body] : cases)
        EXPECT_EQ(ServerAPIUtils::getPostDataString(request), body);
}

TEST_F(Requests, GoOutAsAFormWithTheTokenAndNeverLogIt) {
    UserUtils::setPlayerToken("secret-token");
    UserUtils::setRoomId(151000);
    UserUtils::setSubRoomId(3);
    // The refusal is in the second reply, so it can be read only if the post follows this
    // redirect.
    server.enqueue({.status = 307, .headers = {{"Location", "/moved"}}});
    server.enqueue(reply(R"({"suc": 0, "err_msg": "No chips", "salt": "s", "retry_sec": 4, "getinfo": {"a": 9}})"));

    const ApiResponse response = ServerAPIUtils::post(playerRequest("game", "buy_card").inCurrentRoom());

    EXPECT_TRUE(response.refused());
    EXPECT_EQ(std::tuple(response.err_msg, response.salt, response.retry_sec, response.srv_ts),
              std::tuple("No chips", "s", 4, 1000));
    EXPECT_EQ(response.info("a").asInt(), 9);
    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method + " " + sent.target, "POST /api/qbnt_api.php");
    EXPECT_THAT(sent.header("user-agent"), testing::MatchesRegex(R"(MW37/[0-9.]+ \(Desktop; Android [0-9.]+\))"));
    EXPECT_EQ(sent.body, "token=secret-token&controller=game&action=buy_card&room_id=151000&sub_room_id=3");
    EXPECT_FALSE(log.contains("secret-token"));
}

// Success means that the reply is well formed, not that the server agreed: suc 0 and 5 both arrive
// there. The failure is -1 when no usable JSON came, even if a 500 has a good body, and -2 when
// the JSON is no object or has a missing or mistyped member. The 100,000 open brackets must be
// turned down without exhausting the stack.
TEST_F(Requests, EveryKindOfReplyReachesTheRightCallback) {
    const std::pair<HttpResponse, std::string> cases[] = {
        {reply(), "success 1"},
        {reply(R"({"suc": 0})"), "success 0"},
        {reply(R"({"suc": 5, "err_msg": null})"), "success 5"},
        {HttpResponse::dropped(), "failure -1"},
        {HttpResponse::ok(""), "failure -1"},
        {HttpResponse::ok("<html>"), "failure -1"},
        {HttpResponse::ok(std::string(100'000, '[')), "failure -1"},
        {{500, reply().body}, "failure -1"},
        {HttpResponse::ok("[]"), "failure -2"},
        {HttpResponse::ok(R"({"suc": 1})"), "failure -2"},
        {reply(R"({"suc": "1"})"), "failure -2"},
        {reply(R"({"srv_ts": null})"), "failure -2"},
        {reply(R"({"data_ver": 1e30})"), "failure -2"},
        {reply(R"({"err_msg": 3})"), "failure -2"},
    };
    for (const auto& [response, expected] : cases) {
        server.enqueue(response);
        ServerAPIUtils::post(ApiRequest(), caller->membership, note("success"), note("failure"));
        settle();
        EXPECT_THAT(takeHeard(), ElementsAre(expected)) << response.body.substr(0, 200);
    }
}

TEST_F(Requests, GiveUpAtTheirTimeOutAndWhenTheApplicationCloses) {
    server.hold();
    EXPECT_EQ(ServerAPIUtils::post(ApiRequest().timeout(1.9F)).suc, ApiResponse::NoReply);

    ServerAPIUtils::post(ApiRequest().timeout(0), caller->membership, note("success"), note("failure"));
    // The count includes the request that timed out above, so 2 means that the second one has
    // arrived and is being held when the shutdown comes.
    ASSERT_TRUE(server.waitForRequests(2));
    engine::Workers::shutDown();
    settle();
    EXPECT_THAT(heard, ElementsAre("failure -1"));
}

TEST_F(Requests, ANewerObjectAtTheSameAddressDoesNotGetTheReply) {
    server.enqueue(reply(R"({"med_ver": 9})"));
    std::optional<test::Caller> screen(std::in_place);
    ServerAPIUtils::post(ApiRequest(), screen->membership, note("success"), note("failure"));
    // The optional builds the new Caller in the storage of the old one, so a check by address
    // alone would hand it the reply.
    screen.emplace();
    settle();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(server.requests().size(), 1U) << "a dropped reply starts no media download";
}

TEST_F(Requests, ATargetThatClosesItselfLivesUntilItsCallbackReturns) {
    server.enqueue(reply());
    // A copy that can still be asked when the caller is gone: true inside the callback even after
    // caller is cleared, false once settle() has returned.
    const CallbackTarget target = caller->membership;
    bool aliveInside = false;
    const auto close = [&](const ApiResponse&) {
        caller = nullptr;
        aliveInside = target.needToCallback();
    };
    ServerAPIUtils::post(ApiRequest(), target, close, {});
    settle();
    EXPECT_TRUE(aliveInside);
    EXPECT_FALSE(target.needToCallback());
}

TEST_F(Requests, FireAndForgetIsDroppedWithoutANetwork) {
    constexpr engine::jni::Class utils("com/merrowdale/Utils");
    utils.call("setFlightMode", true);
    // Dropped means not kept for later either: when the network is back, only the second
    // registration arrives.
    ServerAPIUtils::gcmRegister("offline");
    utils.call("setFlightMode", false);
    ServerAPIUtils::gcmRegister("online");
    settle();
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].body, "controller=notice&action=update_gcmdt&gcmdt=online");
}

TEST_F(Requests, APictureReplacesTheSpritesOnlyWhenItIsOneAndIsStillWanted) {
    // The smallest picture there is to write by hand: two pixels by one.
    const std::string picture = "P6 2 1 255\nabcdef";
    const engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setVisible(false);
    const auto load = [&](HttpResponse response, PictureOptions options) {
        server.enqueue(std::move(response));
        ServerAPIUtils::setPictureAsync(caller->membership, sprite, server.url("/face"), std::move(options));
        settle();
    };

    // Three loads that must leave the sprite alone: bytes that are no picture, a good picture
    // under a 404, and one no longer wanted. Only the first asks for the loading sign, which must
    // be hidden again although the load fails.
    load(HttpResponse::ok("not a picture"), {.showLoading = true});
    load({404, picture}, {});
    load(HttpResponse::ok(picture), {.stillWanted = [] { return false; }});
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_THAT(heard, ElementsAre("showLoading", "hideLoading"));

    // The content size stays the picture's own width of 2; the scale is set on the sprite beside
    // it.
    load(HttpResponse::ok(picture), {.scale = 0.5F});
    EXPECT_EQ(sprite->getContentSize().width, 2);
    EXPECT_EQ(sprite->getScaleX(), 0.5F);
    EXPECT_TRUE(sprite->isVisible());
}

// Task c is added while a runs, when b is already waiting, so it goes behind b. The fourth frame
// finds nothing to run.
TEST(Dispatcher, RunsOneTaskAFrameInOrder) {
    auto* dispatcher = ktthread::GLDispatcher::sharedGLDispatcher();
    std::string order;
    dispatcher->Initialize();
    engine::Scheduler::shared().update(0);
    dispatcher->AddTask([&] {
        order += 'a';
        dispatcher->AddTask([&] { order += 'c'; });
    });
    dispatcher->AddTask([&] { order += 'b'; });
    for (int frame = 0; frame < 4; ++frame) {
        engine::Scheduler::shared().update(1);
        order += '|';
    }
    EXPECT_EQ(order, "a|b|c||");
}

// A dropped reply must surface as an exception, so that it cannot be mistaken for an empty body.
TEST(HTTPConnection, GivesTheWholeBodyOrThrows) {
    test::LoopbackServer server;
    const std::string body(20'000, 'x');
    server.enqueue(HttpResponse::ok(body));
    server.enqueue(HttpResponse::dropped());
    MobileGame::HTTPConnection connection;

    connection.prepareRequest("127.0.0.1", "/art.png", "GET", server.port());
    EXPECT_EQ(connection.getRespString(""), body);
    connection.prepareRequest("127.0.0.1", "/art.png", "GET", server.port());
    EXPECT_THROW(std::ignore = connection.getRespString(""), Poco::Exception);
}

} // namespace
