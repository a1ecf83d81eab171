/*
 * Runs back-to-back tournaments and ranks players against the house. No job starts or ends them:
 * asking for the running one opens the next when the last is over, so even reading a score may
 * write a row. Players' scores are stored, while the house's are computed afresh from the
 * tournament's start and the time elapsed. That makes old standings reproducible, and prizes are
 * worked out from them only when a player asks.
 */
#include "server/rules/Tournaments.h"

#include "server/storage/Table.h"

namespace server {
namespace {

const Table<Tournament>& tournaments() {
    static const Table<Tournament> table(
        "tournament",
        {{"id", &Tournament::id}, {"starts_at", &Tournament::startsAt}, {"ends_at", &Tournament::endsAt}});
    return table;
}

std::int64_t lengthOf(const Catalogue& catalogue) {
    return std::int64_t{catalogue.tournamentHours} * SecondsPerHour;
}

/// The house's scores are not stored: they follow from the tournament and from how much of it has gone by.
std::vector<Standing> houseStandings(Context& context, const Tournament& tournament) {
    constexpr double HeadStart = 0.25;
    const Catalogue& catalogue = context.catalogue;
    // Time stops at the tournament's end, so the standings of a finished one stay put and a prize
    // looked up later matches the final table.
    const std::int64_t elapsed = std::min(context.now, tournament.endsAt) - tournament.startsAt;
    // Measured against the full length even if the tournament was shorter. Halfway through, the
    // share is 0.25 + 0.75 * 0.5 = 0.625, which turns a goal of 800 into 500.
    const double share = HeadStart + (1 - HeadStart) * double(elapsed) / double(lengthOf(catalogue));
    // Seeding with the start time repeats the same rolls on every call, so a house score only
    // climbs during a tournament. It also means that changing the house list or the order of rolls
    // reshuffles past standings.
    Dice dice(tournament.startsAt);
    std::vector<Standing> standings;
    for (const HousePlayer& member : catalogue.house) {
        // The lower of two rolls leaves the top of the table thin, and within a keen player's reach.
        const int first = dice.between(1, catalogue.bestHouseScore);
        const int goal = std::min(first, dice.between(1, catalogue.bestHouseScore));
        // At least 1, as everyone in the table must have scored.
        standings.push_back({0, member.id, member.name, std::max(static_cast<int>(goal * share), 1)});
    }
    return standings;
}

} // namespace

Tournament runningTournament(Context& context) {
    // With no tournament stored, the default has id 0 and an end of 0, so the first one gets id 1.
    const auto last = tournaments().find(context.database, "true ORDER BY id DESC", {}).value_or(Tournament{});
    if (last.endsAt > context.now)
        return last;
    const std::int64_t length = lengthOf(context.catalogue);
    // Periods are aligned to multiples of the length. With a length of 100 and a time of 250, the
    // period is 200 to 300; if the last tournament was cut off at 230, the next runs from 230 to
    // 300, so the two never overlap.
    const std::int64_t periodStart = context.now / length * length;
    const Tournament next{last.id + 1, std::max(periodStart, last.endsAt), periodStart + length};
    tournaments().save(context.database, next);
    return next;
}

void endTournament(Context& context) {
    Tournament tournament = runningTournament(context);
    // An end equal to now already counts as finished, so the next request for the running
    // tournament opens a new one.
    tournament.endsAt = context.now;
    tournaments().save(context.database, tournament);
}

bool joinTournament(Context& context, const Player& player) {
    // An existing entry is ignored and changes no row, which gives the false result and leaves its
    // score alone.
    return context.database.run("INSERT OR IGNORE INTO standing (tournament, player) VALUES (?, ?)",
                                {runningTournament(context).id, player.id}) > 0;
}

int tournamentScore(Context& context, const Player& player) {
    return context.database.integer("SELECT score FROM standing WHERE tournament = ? AND player = ?",
                                    {runningTournament(context).id, player.id});
}

void setTournamentScore(Context& context, const Player& player, int score) {
    // Replacing deletes the old row and inserts a new one, and standingsOf reads the new row's
    // position as the moment the score was reached. An update in place would keep the old position
    // and break the order of ties.
    context.database.run("REPLACE INTO standing (tournament, player, score) VALUES (?, ?, ?)",
                         {runningTournament(context).id, player.id, score});
}

std::vector<Standing> standingsOf(Context& context, const Tournament& tournament) {
    std::vector<Standing> standings;
    for (const auto& row : context.database.query("SELECT id, name, score FROM standing JOIN player ON id = player "
                                                  "WHERE tournament = ? AND score > 0 ORDER BY standing.rowid",
                                                  {tournament.id}))
        standings.push_back({0, row.integer(0), row.text(1), row.integer(2)});
    // The house is appended after the players, so that the stable sort leaves it behind them on
    // equal scores.
    std::ranges::move(houseStandings(context, tournament), std::back_inserter(standings));
    // Ties go to whoever reached the score first, and never to the house.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    // Ranks are consecutive even for equal scores, so no two entries share a place.
    for (int rank = 0; Standing & standing : standings)
        standing.rank = ++rank;
    return standings;
}

Standing standingOf(const std::vector<Standing>& standings, const Player& player) {
    // House members sit in the same field, so their ids must differ from players' ids.
    const auto found = std::ranges::find(standings, player.id, &Standing::player);
    return found != standings.end() ? *found
                                    : Standing{static_cast<int>(standings.size()) + 1, player.id, player.name, 0};
}

std::optional<TournamentResult> unclaimedResult(Context& context, const Player& player) {
    for (const auto& row :
         context.database.query("SELECT id, starts_at, ends_at FROM tournament JOIN standing ON id = tournament "
                                "WHERE player = ? AND score > 0 AND NOT claimed AND ends_at <= ? ORDER BY id",
                                {player.id, context.now})) {
        const Tournament tournament{row.integer(0), row.number(1), row.number(2)};
        const int rank = standingOf(standingsOf(context, tournament), player).rank;
        // A rank outside every prize range yields nothing, and the search moves on to the next
        // oldest tournament.
        for (const RankPrize& prize : context.catalogue.rankPrizes) {
            if (prize.from <= rank && rank <= prize.to)
                return TournamentResult{tournament, prize.reward};
        }
    }
    return std::nullopt;
}

std::optional<Tournament> lastFinishedTournament(Context& context) {
    return tournaments().find(context.database, "ends_at <= ? ORDER BY id DESC", {context.now});
}

} // namespace server
