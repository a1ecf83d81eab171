#pragma once

#include "server/rules/Context.h"

namespace server {

/// Stored already, with all that a new player starts with.
[[nodiscard]] Player createPlayer(Context& context);

[[nodiscard]] std::optional<Player> findGuest(Context& context, const std::string& device);
[[nodiscard]] std::optional<Player> findFacebookPlayer(Context& context, const std::string& facebookId);

/// The pretend Facebook derives each id from its account's token, so a token proves one id and no other.
[[nodiscard]] std::string facebookIdOf(const std::string& token);

/// Gives a new token. The player's last few stay valid: a merge goes on with the token of the login before it.
[[nodiscard]] std::string openSession(Context& context, const Player& player);
[[nodiscard]] std::optional<Player> findSession(Context& context, const std::string& token);
void closeSession(Context& context, const std::string& token);

/// How a player, real or of the house, appears to others.
struct Appearance final {
    std::string name;
    std::string facebookId;
    int avatar = 0;
    int frame = NoFrame;
};

[[nodiscard]] std::optional<Appearance> appearanceOf(Context& context, int playerId);

} // namespace server
