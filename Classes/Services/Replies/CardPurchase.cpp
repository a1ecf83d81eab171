#include "Services/Replies/CardPurchase.h"

CardPurchase readCardPurchase(const ApiResponse& reply) {
    CardPurchase purchase;
    for (const JsonReader& number : reply["room_num_seq"].elements())
        purchase.roomNumSeq.push_back(number.asInt());
    const JsonReader gameId = reply["game_id"];
    purchase.gameId = gameId.asString();
    purchase.namesGame = !gameId.isNull();
    purchase.roundStartTs = reply["round_start_ts"].asInt();
    return purchase;
}
