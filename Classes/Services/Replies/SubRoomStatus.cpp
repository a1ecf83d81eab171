#include "Services/Replies/SubRoomStatus.h"

namespace {

JsonReader blockOf(const ApiResponse& reply) {
    return reply.info("sub_room_status");
}

std::vector<PlacedWinner> readWinners(const JsonReader& entries) {
    std::vector<PlacedWinner> winners;
    int frame = 0;
    int place = 0;
    for (const JsonReader& entry : entries.elements()) {
        frame = entry["frame"].asInt(frame);
        place = entry["place"].asInt(place);
        const std::string facebookId = entry["fbid"].asString();
        winners.push_back(
            {place,
             {entry["pid"].asInt(-1), facebookId == "null" ? "" : facebookId, entry["avatar"].asString(), frame}});
    }
    return winners;
}

} // namespace

void SubRoomStatus::update(const JsonReader& block) {
    if (!block.isObject())
        return;
    chanceLeft = block["chance_left"].asInt();
    currentGameId = block["current_game_id"].asString();
    nextGameId = block["next_game_id"].asString();
    currentGameStart = block["current_game_ts"].asInt();
    nextGameStart = block["next_game_ts"].asInt();
    currentGameCardCount = block["current_game_card_cnt"].asInt();
    nextGameCardCount = block["next_game_card_cnt"].asInt();
}

void SubRoomStatus::update(const ApiResponse& reply) {
    update(blockOf(reply));
}

bool hasSubRoomStatus(const ApiResponse& reply) {
    return blockOf(reply).isObject();
}

SubRoomStatus readSubRoomStatus(const ApiResponse& reply) {
    SubRoomStatus status;
    status.update(reply);
    return status;
}

RoundStatus readRoundStatus(const ApiResponse& reply) {
    const JsonReader block = blockOf(reply);
    if (!block["chance_left"].isNumber())
        return {};
    return {readSubRoomStatus(reply), readWinners(block["winners"])};
}
