#pragma once

#include "Services/Model/Prereq.h"
#include "Services/Model/Reward.h"

#include <string>
#include <vector>

/// A store product, sold for real money.
struct AppStoreItem final {
    int iid = 0;
    std::string pid; ///< The store's product id.
    ItemType itemType = ItemType::None;
    std::string price; ///< As the store words it; empty until the store has given one.
    int oriAmount = 0;
    int amount = 0;
    std::string unit;
    std::string name;
    std::string tag;
    std::vector<Reward> comboEntries;
    std::vector<Prereq> prereqs;
    bool lock = false;
    bool shop = true;
};
