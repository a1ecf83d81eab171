/*
 * Reads and writes a whole player; an unknown id loads as nullopt.
 */
#pragma once

#include "server/Player.h"

#include <optional>

namespace server {

class Database;

[[nodiscard]] std::optional<Player> loadPlayer(Database& database, int id);
void savePlayer(Database& database, const Player& player);

} // namespace server
