#include "Services/Replies/RoundClaim.h"

#include "Services/Replies/UserItems.h"

#include <algorithm>
#include <utility>

void readRoundClaim(const ApiResponse& reply, RewardObject& reward) {
    static constexpr std::pair<const char*, int RewardObject::*> figures[] = {
        {"exp", &RewardObject::exp},      {"lvl_up", &RewardObject::levelUp},
        {"coin", &RewardObject::coins},   {"coin_bet", &RewardObject::coinsFromBets},
        {"chip", &RewardObject::chips},   {"t_chip", &RewardObject::gems},
        {"chest", &RewardObject::chests}, {"key", &RewardObject::keys},
    };
    for (const auto& [name, figure] : figures)
        reward.*figure = reply[name].asInt();
    for (const JsonReader& treasure : reply["treasure"].elements()) {
        if (reward.treasures.size() < RewardObject::maxTreasures)
            reward.treasures.push_back({treasure["iid"].asInt(), treasure["qty"].asInt()});
    }
    for (const JsonReader& id : reply["cmplt_collection_list"].elements()) {
        if (id.asInt() != 0 && reward.completedCollections.size() < RewardObject::maxCompletedCollections)
            reward.completedCollections.push_back(id.asInt());
    }
    reward.treasuresOwned =
        static_cast<int>(std::ranges::count(readUserItems(reply).items, ItemType::Treasure, &UserItem::type));
}
