#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// The server's yes to buying cards: the round that they are for. A move of the cards to another game is answered
/// the same way.
struct CardPurchase final {
    bool operator==(const CardPurchase&) const = default;

    std::vector<int> roomNumSeq; ///< The order in which the balls are drawn.
    std::string gameId;
    int roundStartTs = 0;   ///< By the server's clock.
    bool namesGame = false; ///< Its "game_id" is there, of whatever type.
};

[[nodiscard]] CardPurchase readCardPurchase(const ApiResponse& reply);
