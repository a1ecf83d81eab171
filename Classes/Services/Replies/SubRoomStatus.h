#pragma once

#include "Services/Server/ApiResponse.h"

#include <optional>
#include <string>
#include <vector>

/// A room's state as the server reports it. Times are epoch seconds.
struct SubRoomStatus final {
    /// From a "sub_room_status" block; without one nothing changes.
    void update(const JsonReader& block);
    /// From the reply's own block.
    void update(const ApiResponse& reply);

    int roomId = 0;
    int subRoomId = 0;
    int chanceLeft = 0; ///< Bingos still to be won in the running game.
    std::string currentGameId;
    std::string nextGameId;
    int currentGameStart = 0; ///< By the server's clock.
    int nextGameStart = 0;    ///< Below 1 when no next game is planned.
    int localStart = 0;       ///< The current game's start by this device's clock.
    int currentGameCardCount = 0;
    int nextGameCardCount = 0;
};

/// One entry of the winners strip.
struct WinnerInfo final {
    int playerId = -1;
    std::string facebookId;
    std::string avatar;
    int avatarFrame = 0;
};

/// A winner with the place that the server gave it, counted from 1.
struct PlacedWinner final {
    int place = 0;
    WinnerInfo winner;
};

/// What a round's status poll learns of the room.
struct RoundStatus final {
    /// Empty unless the block says, as a number, how many bingos are left.
    std::optional<SubRoomStatus> status;
    /// In the server's order. An entry without a place or a frame has those of the entry before it.
    std::vector<PlacedWinner> winners;
};

/// Whether the reply has a block to update a status from.
[[nodiscard]] bool hasSubRoomStatus(const ApiResponse& reply);
/// The reply's "sub_room_status" block over a blank status.
[[nodiscard]] SubRoomStatus readSubRoomStatus(const ApiResponse& reply);
[[nodiscard]] RoundStatus readRoundStatus(const ApiResponse& reply);
