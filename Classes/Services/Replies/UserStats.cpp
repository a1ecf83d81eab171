#include "Services/Replies/UserStats.h"

#include <utility>

UserStats readUserStats(const ApiResponse& reply) {
    static constexpr std::pair<const char*, UserStats::Count UserStats::*> counters[] = {
        {"bingo", &UserStats::bingo},
        {"bongo", &UserStats::bongo},
        {"coin_earned", &UserStats::coinEarned},
        {"chip_earned", &UserStats::chipEarned},
        {"chest_opened", &UserStats::chestOpened},
        {"treasure_owned", &UserStats::treasureOwned},
        {"collection_completed", &UserStats::collectionCompleted},
        {"dauber_owned", &UserStats::dauberOwned},
        {"frame_owned", &UserStats::frameOwned},
    };
    const JsonReader block = reply.info("user_stats");
    UserStats stats;
    for (const auto& [name, counter] : counters)
        stats.*counter = block[name].asInt64();
    return stats;
}
