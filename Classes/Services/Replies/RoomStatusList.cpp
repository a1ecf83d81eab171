#include "Services/Replies/RoomStatusList.h"

std::vector<RoomStatusEntry> readRoomStatusList(const ApiResponse& reply) {
    std::vector<RoomStatusEntry> rooms;
    for (const JsonReader& entry : reply.info("room_status").elements())
        rooms.push_back({.rid = entry["rid"].asInt(),
                         .medVer = entry["med_ver"].asInt(),
                         .torEndTs = entry["tor_end_ts"].asInt(),
                         .valid = entry["valid"].asBool()});
    return rooms;
}
