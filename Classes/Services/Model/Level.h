#pragma once

#include "Services/Model/Item.h"
#include "Services/Model/Room.h"

#include <vector>

struct UnlockedRoom final {
    Room room; ///< Filled when read from the database; the server's list carries the id alone.
    int rid = 0;
};

struct UnlockedItem final {
    Item item; ///< Filled when read from the database; the server's list carries the id alone.
    int iid = 0;
};

/// A player level, with what reaching it grants.
struct Level final {
    int lvl = 0;
    int coin = 0;
    int chip = 0;
    int exp = 0;
    std::vector<UnlockedRoom> unlockedRooms;
    std::vector<UnlockedItem> unlockedItems;
};
