/*
 * Works out a player's standing in achievements and daily bonuses, on demand, from the player's
 * record, the catalogue and the clock. The counters feed the achievement chains, and the period
 * test hides achievements whose time has run out. Nothing is stored or paid here, so the results
 * can be asked for as often as needed.
 */
#include "server/rules/Progress.h"

#include "server/rules/Treasures.h"

namespace server {

std::map<std::string, int> countersOf(const Catalogue& catalogue, const Player& player) {
    auto counters = player.statistics;
    // An existing tally is kept; a missing one enters the map as 0, so that it is still listed.
    for (const char* shown : {"bingo", "bongo", "coin_earned", "chip_earned", "chest_opened"})
        counters.try_emplace(shown, 0);
    counters["treasure_owned"] = kindsOwned(catalogue, player, ItemType::Treasure);
    counters["dauber_owned"] = kindsOwned(catalogue, player, ItemType::Dauber);
    counters["frame_owned"] = kindsOwned(catalogue, player, ItemType::Frame);
    // Completing a collection pays out its frame, so frames owned stand for collections completed.
    counters["collection_completed"] = counters["frame_owned"];
    return counters;
}

Period periodOf(Context& context, const Achievement& achievement) {
    if (achievement.days <= 0)
        return {};
    // Days run from the founding of the world, not from when the player joined.
    const std::int64_t founded = context.database.number("SELECT founded_at FROM world");
    return {founded, founded + std::int64_t{achievement.days} * SecondsPerDay};
}

std::vector<ChainProgress> chainsOf(Context& context, const Player& player) {
    auto counters = countersOf(context.catalogue, player);
    auto claimedLevels = player.achievementLevels;
    std::vector<ChainProgress> chains;
    // Relies on the catalogue listing each chain's levels together and upwards from 1, since level
    // 1 opens an entry and later levels overwrite it. With level 2 claimed, levels 1, 2 and 3 are
    // written in turn, level 4 is skipped, and the unclaimed level 3 remains.
    for (const Achievement& achievement : context.catalogue.achievements) {
        const int claimedLevel = claimedLevels[achievement.chain];
        const std::int64_t end = periodOf(context, achievement).end;
        if (achievement.level > claimedLevel + 1 || (end > 0 && end <= context.now))
            continue;
        if (achievement.level == 1)
            chains.emplace_back();
        chains.back() = {&achievement, counters[achievement.counter], achievement.level <= claimedLevel};
    }
    return chains;
}

DailyBonus dailyBonusOf(Context& context, const Player& player) {
    const Catalogue& catalogue = context.catalogue;
    DailyBonus bonus;
    bonus.waiting = player.bonusDay < context.today();
    // A bonus day of yesterday or today carries the streak on, so 3 becomes 4; an older one
    // restarts it at 1.
    bonus.streak = player.bonusDay >= context.today() - 1 ? player.bonusStreak + 1 : 1;
    // A streak longer than the table keeps earning the last entry: with 7 entries, a streak of 9
    // reads index 6.
    bonus.streakChips = catalogue.dailyChips.at(std::min<std::size_t>(bonus.streak, catalogue.dailyChips.size()) - 1);
    bonus.treasures = kindsOwned(catalogue, player, ItemType::Treasure);
    bonus.treasureChips = bonus.treasures;
    for (const Collection& collection : catalogue.collections)
        bonus.treasureChips += isComplete(player, collection) ? collection.dailyChips : 0;
    return bonus;
}

bool holdsTickets(const Player& player, const Room& room) {
    return player.quantity(room.ticket) >= room.ticketsNeeded;
}

} // namespace server
