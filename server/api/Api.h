#pragma once

#include "server/Exchange.h"

namespace server {

class World;

/// Answers the game API: the command, if any, then the information blocks, all in one transaction.
[[nodiscard]] Response answerApi(World& world, const Request& request);

} // namespace server
