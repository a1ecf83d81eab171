#include "Services/Replies/EnteredRoom.h"

#include "Services/Replies/Rewards.h"

EnteredRoom readEnteredRoom(const ApiResponse& reply) {
    EnteredRoom entered;
    entered.subRoomId = reply["sub_room_id"].asOptionalInt();
    if (const JsonReader reward = reply["tor_enter_reward"]; reward.isObject())
        entered.tournamentReward = readReward(reward);
    return entered;
}
