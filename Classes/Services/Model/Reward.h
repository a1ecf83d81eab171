#pragma once

#include "Services/Model/ItemType.h"

/// What a collection or an achievement grants, or one entry of a combo package.
struct Reward final {
    bool operator==(const Reward&) const = default;

    ItemType type = ItemType::None;
    int iid = 0;
    int amt = 0;
};
