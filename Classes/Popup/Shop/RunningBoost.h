#pragma once

#include "Services/Model/ItemType.h"

#include <string>

/// Says that a reward multiplier or an unlimited card is still running; empty when none of that type is.
[[nodiscard]] std::string runningBoostNotice(ItemType type);
