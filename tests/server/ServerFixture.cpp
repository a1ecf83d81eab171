/*
 * Runs the server inside the test process and talks to it over local HTTP as a client would. The
 * helpers build on one another: http carries raw bytes, send turns a command into a form and the
 * answer into JSON, ok adds the demand for success, and info, login and inRoom fill in the usual
 * fields. Only restart and startRound change the fixture, one by replacing the server and the
 * other by moving the clock.
 */
#include "tests/server/ServerFixture.h"

#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/StreamCopier.h>
#include <fmt/ranges.h>

// GoogleTest finds this through the namespace of Player and uses it to print both sides when a
// comparison of players fails.
void server::PrintTo(const Player& player, std::ostream* out) {
    *out << fmt::format("level {} experience {} coins {} chips {} gems {} keys {} items {} statistics {}", player.level,
                        player.experience, player.coins, player.chips, player.gems, player.keys, player.items,
                        player.statistics);
}

namespace test {

void ServerFixture::restart() {
    server::Options options;
    options.dataFolder = data.path();
    options.filesFolder = files / "public";
    // The server asks for the time through this fixture, so the fixture has to outlive it. That
    // holds because running is declared last and is therefore destroyed first.
    options.clock = [this] { return now.load(); };
    // The old server has to be gone before the new one opens the same data folder.
    running.reset();
    running.emplace(options);
}

server::Response ServerFixture::http(const std::string& target, const std::string& body) const {
    try {
        Poco::Net::HTTPClientSession session("127.0.0.1", running->port());
        // An empty body means GET, so a POST without content cannot be sent from here.
        Poco::Net::HTTPRequest request(body.empty() ? "GET" : "POST", target);
        request.setContentLength(std::ssize(body));
        session.sendRequest(request) << body;
        Poco::Net::HTTPResponse response;
        std::string answer;
        Poco::StreamCopier::copyToString(session.receiveResponse(response), answer);
        return {response.getStatus(), answer, response.getContentType()};
    } catch (const Poco::Exception&) {
        return server::Response::none();
    }
}

// "game/refund" becomes controller=game and action=refund; a command without a slash adds neither.
// A client without a token sends none, as at login. No answer and an answer that is not JSON both
// give a null value.
Json::Value ServerFixture::send(const Client& client, const std::string& command, Fields fields) const {
    if (!client.token.empty())
        fields["token"] = client.token;
    if (const auto slash = command.find('/'); slash != std::string::npos) {
        fields["controller"] = command.substr(0, slash);
        fields["action"] = command.substr(slash + 1);
    }
    Poco::Net::HTMLForm form;
    for (const auto& [name, value] : fields)
        form.add(name, value);
    std::ostringstream body;
    form.write(body);
    return server::parseJson(http("/api/qbnt_api.php", body.str()).body).value_or(Json::Value());
}

Json::Value ServerFixture::ok(const Client& client, const std::string& command, const Fields& fields) const {
    Json::Value reply = send(client, command, fields);
    // A failure is recorded but does not stop the test, so callers may go on with a reply that
    // lacks their data.
    EXPECT_EQ(reply["suc"], 1) << command << ": " << reply["err_msg"];
    return reply;
}

Json::Value ServerFixture::info(const Client& client, const std::string& block, const std::string& arguments) const {
    // The arguments must already be JSON: user_stats with the default asks for {"user_stats":[]}
    // and a line break.
    return ok(client, "", {{"getinfo", fmt::format("{{\"{}\":{}}}\n", block, arguments)}})["getinfo"][block];
}

Client ServerFixture::login(const std::string& device, Fields fields) const {
    // insert keeps entries that are already there, so a caller can override the device or the
    // query.
    fields.insert({{"udid", device}, {"getinfo", R"({"user_info":[]})"}});
    const Json::Value reply = ok({}, "user/login", fields);
    return {reply["getinfo"]["user_info"]["id"].asInt(), reply["token"].asString()};
}

Client ServerFixture::loginWithFacebook(const std::string& device) const {
    return login(device, facebookAccount());
}

Fields ServerFixture::facebookAccount() {
    return {
        {"fbtoken", "pretend-00112233445566778899aabbccddeeff"}, {"fbid", "100541155324028"}, {"fbname", "Zoë & Co"}};
}

Json::Value ServerFixture::inRoom(const Client& client, const std::string& command, Fields fields,
                                  const std::string& room) const {
    fields.insert({{"room_id", room}, {"sub_room_id", "1"}});
    return ok(client, command, fields);
}

Json::Value ServerFixture::buyCards(const Client& client, int cards, const std::string& room, int mode) const {
    return inRoom(client, "game/buy_card", {{"num_card", std::to_string(cards)}, {"mode", std::to_string(mode)}}, room);
}

// Moves the clock for all clients, since they share it, and returns the reply to the purchase,
// from which tests read the game's id and draw.
Json::Value ServerFixture::startRound(const Client& client, int cards, const std::string& room, int mode) {
    Json::Value bought = buyCards(client, cards, room, mode);
    now = bought["round_start_ts"].asInt64();
    EXPECT_EQ(status(client, room)["current_game_id"], bought["game_id"]);
    return bought;
}

Json::Value ServerFixture::status(const Client& client, const std::string& room) const {
    return info(client, "sub_room_status", fmt::format(R"({{"room_id":"{}","sub_room_id":"1"}})", room));
}

} // namespace test
