#include "Services/Replies/LobbyArrival.h"

#include "Services/Replies/Rewards.h"

namespace {

SpecialOffer readOffer(const JsonReader& entry) {
    const JsonReader pid = entry["pid"];
    const int offerId = entry["offer_id"].asInt();
    return {.pid = pid.isString() ? std::optional(pid.asString()) : std::nullopt,
            .offerId = offerId == 0 ? 1 : offerId,
            .endTs = entry["end_ts"].asInt()};
}

/// A list of room ids, or one.
std::vector<int> readFinishedTournaments(const JsonReader& block) {
    std::vector<int> rooms;
    if (block["available"].asInt() <= 0)
        return rooms;
    const JsonReader list = block["room_list"];
    for (const JsonReader& roomId : list.isNumber() ? std::vector{list} : list.elements())
        rooms.push_back(roomId.asInt());
    return rooms;
}

} // namespace

LobbyArrival readLobbyArrival(const ApiResponse& reply) {
    LobbyArrival arrival;
    arrival.dailyBonus = readDailyBonus(reply);
    for (const JsonReader& entry : reply["reward"].oneOrMany())
        arrival.welcomeBack.push_back(readReward(entry));
    for (const JsonReader& entry : reply.info("iab_upsell_product").elements())
        arrival.specialOffers.push_back(readOffer(entry));
    arrival.finishedTournaments = readFinishedTournaments(reply.info("user_rank_reward"));
    return arrival;
}
