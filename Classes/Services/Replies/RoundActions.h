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

[[nodiscard]] PowerItemDraw readPowerItemDraw(const ApiResponse& reply);
[[nodiscard]] BingoAnswer readBingoAnswer(const ApiResponse& reply);
