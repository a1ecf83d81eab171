#pragma once

#include "Services/Model/Reward.h"
#include "Services/Replies/DailyBonus.h"
#include "Services/Server/ApiResponse.h"

#include <optional>
#include <string>
#include <vector>

/// One special offer of the "iab_upsell_product" block.
struct SpecialOffer final {
    bool operator==(const SpecialOffer&) const = default;

    std::optional<std::string> pid; ///< The store product; missing unless a text.
    int offerId = 1;                ///< The server's 0 means 1.
    int endTs = 0;                  ///< By the server's clock.
};

/// What the lobby's arrival reply brings to greet the player with, beside its rooms and its sale.
struct LobbyArrival final {
    DailyBonus dailyBonus;
    std::vector<Reward> welcomeBack; ///< Earned while away; the server writes a list of one as the entry itself.
    std::vector<SpecialOffer> specialOffers;
    std::vector<int> finishedTournaments; ///< Rooms whose tournament results wait to be claimed.
};

[[nodiscard]] LobbyArrival readLobbyArrival(const ApiResponse& reply);
