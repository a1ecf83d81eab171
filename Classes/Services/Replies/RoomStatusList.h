#pragma once

#include "Services/Server/ApiResponse.h"

#include <vector>

/// One room of a "room_status" block.
struct RoomStatusEntry final {
    bool operator==(const RoomStatusEntry&) const = default;

    int rid = 0;
    int medVer = 0;   ///< The version of the room's art pack.
    int torEndTs = 0; ///< By the server's clock; above 0 while the room's tournament runs.
    bool valid = false;
};

/// In the server's order; none when the block is not a list.
[[nodiscard]] std::vector<RoomStatusEntry> readRoomStatusList(const ApiResponse& reply);
