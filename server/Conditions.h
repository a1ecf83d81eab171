#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Player;

/// What an operator may change while the server runs. None of it is stored: a new server starts from the catalogue.
struct Conditions final {
    int serverVersion = 1;
    int mediaVersion = 1;
    int dataVersion = 1;
    int itemVersion = 1;
    std::string appVersion;      ///< The newest app in the store.
    bool updateRequired = false; ///< Whether an older app must update or only may.
    bool promotion = true;
    bool specialOffer = true;
    bool houseChat = true;

    /// The ball at which the house takes the last bingo of rounds yet to be opened, in place of the room's own pace.
    /// Above 75 the draw runs out first.
    std::optional<int> houseBalls;
    /// The first numbers of the next round to be opened; the rest are shuffled. Used once.
    std::vector<int> nextDraw;
    /// The power-up to hand out whenever the player has one in stock.
    std::optional<int> nextPower;
    /// Has the last word on each new player.
    std::function<void(Player&)> onNewPlayer;
};

} // namespace server
