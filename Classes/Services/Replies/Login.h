#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>

/// What a login or an account link says beside the player's blocks.
struct Login final {
    bool operator==(const Login&) const = default;

    std::string token;
    bool link = false;    ///< The Facebook account could take this device's guest progress over, if the player agrees.
    bool isNew = false;   ///< The server has just made the player.
    int fbLinkReward = 0; ///< The coins granted for linking Facebook.
    int playerId = 0;     ///< The id in the reply's player block; 0 without one.
};

[[nodiscard]] Login readLogin(const ApiResponse& reply);
