#pragma once

#include "server/rules/Context.h"

namespace server {

/// One game of bingo. A room's rounds may overlap, so that nobody waits for another's to end.
struct Round final {
    /// Counts from a little before the start, because a client's countdown may run that much ahead of the server.
    [[nodiscard]] bool hasBegun(std::int64_t now) const;
    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::vector<int> numbers() const;

    int id = 0;
    int room = 0;
    std::int64_t startsAt = 0;
    std::string draw; ///< One byte for each ball.
    int bingos = 0;   ///< To be won in all.
    int cards = 0;    ///< In play, the house's included.
    bool calledOff = false;
};

[[nodiscard]] Round loadRound(Context& context, int id);
void saveRound(Context& context, const Round& round);

[[nodiscard]] std::optional<Round> latestBegunRound(Context& context, int room);
[[nodiscard]] std::optional<Round> upcomingRound(Context& context, int room);
/// The round that cards bought now are for; it is opened when there is none.
[[nodiscard]] Round roundOnSale(Context& context, const Room& room, int buyer);

/// The ids of those who have won so far, by place.
[[nodiscard]] std::vector<int> winnersOf(Context& context, const Round& round);
/// Takes one of the bingos, if any is left.
void recordWin(Context& context, const Round& round, int playerId);
/// Brings all of the house's wins forward to now.
void hurryHouse(Context& context, const Round& round);

} // namespace server
