#pragma once

#include "server/Exchange.h"

#include <optional>

namespace server {

class World;

/// Empty when the path is none of the cross-promotion scripts.
[[nodiscard]] std::optional<Response> answerCrossPromotion(World& world, const Request& request);

} // namespace server
