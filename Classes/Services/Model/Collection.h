#pragma once

#include "Services/Model/Reward.h"

#include <string>
#include <vector>

/// The set of treasures of one room.
struct Collection final {
    int cid = 0;
    std::string roomName;
    int rid = 0;
    int treasureCount = 0;
    std::vector<Reward> rewards;
};
