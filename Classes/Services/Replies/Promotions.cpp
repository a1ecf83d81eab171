#include "Services/Replies/Promotions.h"

std::vector<PromoEntry> readPromotions(const ApiResponse& reply) {
    std::vector<PromoEntry> promotions;
    for (const JsonReader& entry : reply.info("iab_promo_list").oneOrMany())
        promotions.push_back({ItemType{entry["type"].asInt()}, entry["image"].asString(), entry["end_ts"].asInt()});
    return promotions;
}
