#pragma once

#include "Services/Model/ItemType.h"
#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// One sale of the "iab_promo_list" block.
struct PromoEntry final {
    bool operator==(const PromoEntry&) const = default;

    ItemType type = ItemType::None;
    std::string image;
    int endTs = 0; ///< By the server's clock; below 1 when the sale has no end to show.
};

/// In the server's order. The server writes a list of one as the entry itself.
[[nodiscard]] std::vector<PromoEntry> readPromotions(const ApiResponse& reply);
