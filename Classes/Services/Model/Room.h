#pragma once

#include "Services/Model/ItemType.h"
#include "Services/Model/Prereq.h"

#include <map>
#include <string>
#include <vector>

/// A code of the server's, carried unchanged.
using RoomStatus = int;

enum class CardMode : int { Normal = 1, Treasure = 2 };

/// What a room's `type` says of it. The server may list other values; the lobby then goes by the room's unlock
/// conditions.
enum RoomType : int { NormalRoom = 0, TournamentRoom = 1 };

/// A payout chip factor that applies from `start` on.
struct ChipFactor final {
    bool operator==(const ChipFactor&) const = default;

    int start = 0;
    int chipFactor = 0;
};

/// What auto-daub costs for one kind and number of cards.
struct AutoDaubCost final {
    bool operator==(const AutoDaubCost&) const = default;

    CardMode mode = CardMode::Normal;
    int card = 0; ///< The number of cards, 1 to 8.
    int cost = 0;
    ItemType costType = ItemType::None;
    int costDiscount = 0;
};

/// A bingo room of the catalogue. One that was not found has the id 0.
struct Room {
    std::vector<Prereq> prereqs; ///< Conditions for playing.
    bool unlocked = false;       ///< Whether `prereqs` held when `DataUtils` handed the room out.
    int rid = 0;
    std::string name;
    std::map<int, int> chips;  ///< Price of normal cards by their number.
    std::map<int, int> tchips; ///< Price of treasure cards by their number.
    int expFactorNormal = 0;
    int expFactorTh = 0;
    int coinFactor = 0;
    int tChipFactor = 0;
    int keyFactor = 0;
    std::vector<ChipFactor> chipFactors;
    int intervalType = 0;
    int moreBallCost = 0;
    ItemType moreBallCostType = ItemType::None;
    std::vector<RoomStatus> statuses;
    std::vector<int> itemIds;
    std::vector<int> patternIds;
    std::string patternDesc;
    std::string roomDesc;
    int cid = 0; ///< The room's collection; 0 when it has none.
    int displayOrder = 0;
    int type = NormalRoom;       ///< A `RoomType`, carried as the server lists it.
    std::vector<Prereq> unlocks; ///< A room that has any is a secret room.
    std::string iapProductId;    ///< The store product that unlocks the room, if any.
    std::vector<AutoDaubCost> autoDaubCosts;
    bool isDynamic = false; ///< Its art comes as a downloaded pack.
    int roomVersion = 0;    ///< The version of that pack.
    int torType = 0;
    int powerChargeDaubNeeded = 0;
    float powerChargeCooldown = 0; ///< Seconds.
    float firstBallDelay = 0;      ///< Seconds.
    int endSec = 0;
};
