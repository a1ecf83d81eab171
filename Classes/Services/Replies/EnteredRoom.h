#pragma once

#include "Services/Model/Reward.h"
#include "Services/Server/ApiResponse.h"

#include <optional>

/// The server's yes to entering a room.
struct EnteredRoom final {
    std::optional<int> subRoomId;           ///< The sub-room that the player is seated in; missing unless a number.
    std::optional<Reward> tournamentReward; ///< What entering a tournament room grants.
};

[[nodiscard]] EnteredRoom readEnteredRoom(const ApiResponse& reply);
