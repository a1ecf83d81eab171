#pragma once

#include "Services/Model/Reward.h"
#include "Services/Server/ApiResponse.h"

#include <vector>

/// What the opened chests held.
struct ChestOpening final {
    std::vector<Reward> reward;
};

[[nodiscard]] ChestOpening readChestOpening(const ApiResponse& reply);
