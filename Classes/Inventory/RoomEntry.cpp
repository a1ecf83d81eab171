/*
 * Builds the request to enter a room and, on success, stores the reply's player data before the
 * waiting room opens.
 */
#include "Inventory/RoomEntry.h"

#include "AppDelegate.h"
#include "MainScene.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/EnteredRoom.h"

ApiRequest enterRoomRequest(int roomId) {
    return playerRequest("game", "enter_room").param("room_id", roomId).getUserInfo();
}

void goToEnteredRoom(const ApiResponse& reply) {
    UserUtils::setUserInfo(reply.getinfo);
    const EnteredRoom entered = readEnteredRoom(reply);
    // Without a sub-room, -1 replaces the one stored earlier.
    UserUtils::setSubRoomId(entered.subRoomId.value_or(-1));
    if (const std::optional<Reward>& reward = entered.tournamentReward)
        UserUtils::setTournamentReward(reward->type, reward->iid, reward->amt);
    AppDelegate::getMainScene()->goToWaitingRoom();
}
