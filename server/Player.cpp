/*
 * Looks up a player's stock and counters, taking a missing entry as 0 without adding it to the
 * map, as operator[] would.
 */
#include "server/Player.h"

#include "server/catalogue/Records.h"

namespace server {

int Player::quantity(int itemId) const {
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second;
}

int Player::statistic(const std::string& counter) const {
    const auto found = statistics.find(counter);
    return found == statistics.end() ? 0 : found->second;
}

// Only the items listed in PowerUps count; treasures or tickets do not.
int Player::powerItems() const {
    int total = 0;
    for (const int powerUp : PowerUps)
        total += quantity(powerUp);
    return total;
}

} // namespace server
