#pragma once

#include "server/Server.h"
#include "server/common/Json.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>

namespace server {

void PrintTo(const Player& player, std::ostream* out);

} // namespace server

namespace test {

using Fields = std::map<std::string, std::string>;

inline constexpr int Day = 86400;
inline const std::string Meadow = "154000";
inline const std::string TournamentHall = "154010";
inline const std::string SecretRoom = "153000";

/// A player who has logged in.
struct Client final {
    int id = 0;
    std::string token;
};

/// The server on a fresh folder and a clock of the test's own, spoken to over HTTP.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { restart(); }

    /// A new server on the same data.
    void restart();

    /// Status 0 when no answer came.
    [[nodiscard]] server::Response http(const std::string& target, const std::string& body = {}) const;
    /// The command is "game/refund" and the like, or empty.
    Json::Value send(const Client& client, const std::string& command, Fields fields = {}) const;
    /// The same for a request that must succeed.
    Json::Value ok(const Client& client, const std::string& command, const Fields& fields = {}) const;
    [[nodiscard]] Json::Value info(const Client& client, const std::string& block,
                                   const std::string& arguments = "[]") const;

    Client login(const std::string& device, Fields fields = {}) const;
    Client loginWithFacebook(const std::string& device) const;
    /// The login fields of a pretend Facebook account.
    [[nodiscard]] static Fields facebookAccount();
    [[nodiscard]] server::Player player(const Client& client) const { return running->player(client.id); }

    /// A command in the room's sub-room, which must succeed.
    Json::Value inRoom(const Client& client, const std::string& command, Fields fields = {},
                       const std::string& room = Meadow) const;
    Json::Value buyCards(const Client& client, int cards, const std::string& room = Meadow, int mode = 1) const;
    /// Buys cards, waits for the start and polls once, as the game screen does.
    Json::Value startRound(const Client& client, int cards, const std::string& room = Meadow, int mode = 1);
    [[nodiscard]] Json::Value status(const Client& client, const std::string& room = Meadow) const;

    TempFolder data;
    TempFolder files;
    std::atomic<std::int64_t> now = 1'772'625'600; ///< A noon, UTC.
    std::optional<server::Server> running;
};

} // namespace test
