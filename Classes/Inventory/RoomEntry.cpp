#include "Inventory/RoomEntry.h"

#include "AppDelegate.h"
#include "MainScene.h"
#include "Services/PlayerState/UserUtils.h"

ApiRequest enterRoomRequest(int roomId) {
    return playerRequest("game", "enter_room").param("room_id", roomId).getUserInfo();
}

void goToEnteredRoom(const ApiResponse& reply) {
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setSubRoomId(reply["sub_room_id"].asInt(-1));
    if (const JsonReader reward = reply["tor_enter_reward"]; reward.isObject())
        UserUtils::setTournamentReward(ItemType{reward["type"].asInt()}, reward["iid"].asInt(), reward["amt"].asInt());
    AppDelegate::getMainScene()->goToWaitingRoom();
}
