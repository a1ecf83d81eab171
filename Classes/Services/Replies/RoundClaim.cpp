#include "Services/Replies/RoundClaim.h"

#include "Services/Replies/UserItems.h"

#include <algorithm>
#include <utility>

RoundClaim readRoundClaim(const ApiResponse& reply) {
    static constexpr std::pair<const char*, int RoundClaim::*> figures[] = {
        {"exp", &RoundClaim::exp},      {"lvl_up", &RoundClaim::levelUp},
        {"coin", &RoundClaim::coins},   {"coin_bet", &RoundClaim::coinsFromBets},
        {"chip", &RoundClaim::chips},   {"t_chip", &RoundClaim::gems},
        {"chest", &RoundClaim::chests}, {"key", &RoundClaim::keys},
    };
    RoundClaim claim;
    for (const auto& [name, figure] : figures)
        claim.*figure = reply[name].asInt();
    for (const JsonReader& treasure : reply["treasure"].elements())
        claim.treasures.push_back({treasure["iid"].asInt(), treasure["qty"].asInt()});
    for (const JsonReader& id : reply["cmplt_collection_list"].elements()) {
        if (id.asInt() != 0)
            claim.completedCollections.push_back(id.asInt());
    }
    claim.treasuresOwned =
        static_cast<int>(std::ranges::count(readUserItems(reply).items, ItemType::Treasure, &UserItem::type));
    return claim;
}
