#pragma once

#include "Services/Server/ApiResponse.h"

/// The power item that the server takes from the player's stock for a full power bar.
struct PowerItemDraw final {
    int iid = 0; ///< 0 when the stock is empty.
};

/// The server's answer to a bingo call.
struct BingoAnswer final {
    int bingo = 0; ///< The bingos that it confirms.
};

/// The answer to a move of the cards to another game. The waiting room reads the rest as a card purchase.
struct GameSwitch final {
    bool namesGame = false; ///< Its "game_id", of whatever type.
};

[[nodiscard]] PowerItemDraw readPowerItemDraw(const ApiResponse& reply);
[[nodiscard]] BingoAnswer readBingoAnswer(const ApiResponse& reply);
[[nodiscard]] GameSwitch readGameSwitch(const ApiResponse& reply);
