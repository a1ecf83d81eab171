#pragma once

#include "Services/Model/Reward.h"
#include "Services/Server/JsonReader.h"

#include <vector>

/// A {"type", "iid", "amt"} entry, as the server grants it.
[[nodiscard]] Reward readReward(const JsonReader& entry);
/// Each element of the list; none for anything but a list.
[[nodiscard]] std::vector<Reward> readRewards(const JsonReader& list);
