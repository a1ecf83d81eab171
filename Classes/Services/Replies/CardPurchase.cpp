#include "Services/Replies/CardPurchase.h"

CardPurchase readCardPurchase(const ApiResponse& reply) {
    CardPurchase purchase;
    for (const JsonReader& number : reply["room_num_seq"].elements())
        purchase.roomNumSeq.push_back(number.asInt());
    purchase.gameId = reply["game_id"].asString();
    purchase.roundStartTs = reply["round_start_ts"].asInt();
    return purchase;
}
