/*
 * Schedules the bingo rounds of each room and keeps their lists of winners. A round is opened when
 * cards are bought and none is far enough from starting; its draw, the house's wins and the
 * house's chat are all settled at that moment. House wins are stored with future times and come to
 * light as the clock passes them, so no timer is needed. Players' wins go into the same table, and
 * the reading query decides which of them count.
 */
#include "server/rules/Rounds.h"

#include "server/rules/Chat.h"
#include "server/storage/Table.h"

#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <utility>

namespace server {
namespace {

// Begun and upcoming rounds are split at this same margin, so a round that is not called off is
// one or the other.
constexpr int LeadSeconds = 2;
// Longer than the lead, so that sales close before a round counts as begun.
constexpr int SalesCloseSeconds = 4;
/// So long after entering a room, a player without cards is taken to be still choosing them.
constexpr int ChoosingSeconds = 60;

constexpr int BallsOfVariety = 2;
constexpr int HouseCardsPerBingo = 4;

const Table<Round>& rounds() {
    static const Table<Round> table("round", {{"id", &Round::id},
                                              {"room", &Round::room},
                                              {"starts_at", &Round::startsAt},
                                              {"draw", &Round::draw},
                                              {"bingos", &Round::bingos},
                                              {"cards", &Round::cards},
                                              {"called_off", &Round::calledOff}});
    return table;
}

// Numbers set through the conditions come first and the shuffled rest follows. The exchange
// empties that setting, so it shapes one round only.
std::string shuffledDraw(Context& context) {
    std::vector<int> rest(Balls);
    std::iota(rest.begin(), rest.end(), 1);
    context.dice.shuffle(rest);
    std::vector<int> order;
    for (const int number : std::exchange(context.conditions.nextDraw, {})) {
        // Erasing from the rest admits each ball once: a duplicate or a number that is not a ball
        // removes nothing and is dropped.
        if (std::erase(rest, number) > 0)
            order.push_back(number);
    }
    order.insert(order.end(), rest.begin(), rest.end());
    return {order.begin(), order.end()};
}

/// Wins come as in a real hall: none for a while, then a trickle that swells to a rush. Gives the time of the last.
std::int64_t planHouseWins(Context& context, const Room& room, const Round& round) {
    constexpr double QuietShare = 0.3;
    constexpr double Swell = 0.55;
    // The ball on which the house takes its final bingo, unless the conditions fix it.
    const int lastBall =
        context.conditions.houseBalls.value_or(room.balls + context.dice.between(-BallsOfVariety, BallsOfVariety));
    std::int64_t at = round.startsAt;
    for (int win = 1; win <= round.bingos; ++win) {
        // With 10 bingos, the first win falls at 0.3 + 0.7 * 0.1^0.55, about 0.50 of the way, the
        // ninth at about 0.96 and the tenth at 1. An exponent below 1 is what narrows the gaps
        // towards the end.
        const double share = QuietShare + (1 - QuietShare) * std::pow(double(win) / round.bingos, Swell);
        // The first ball falls after the delay alone, so ball n comes n - 1 intervals later.
        at = round.startsAt + room.firstBallDelay + std::lround((lastBall - 1) * share * room.secondsPerBall);
        context.database.run("INSERT INTO winner VALUES (?, ?, ?)",
                             {round.id, at, context.dice.pick(context.catalogue.house).id});
    }
    return at;
}

bool hasCompany(Context& context, int room, int buyer) {
    // The buyer is left out, since their own visit would otherwise count as company and change the
    // wait.
    return context.database.number("SELECT count(*) FROM visit WHERE room = ? AND player <> ? AND at > ?",
                                   {room, buyer, context.now - ChoosingSeconds}) > 0;
}

void forgetOldRounds(Context& context) {
    // A round that a seat still points to is kept however old it is, because refunding the seat
    // loads it. Winners go second, as they are found by their round being gone.
    context.database.run("DELETE FROM round WHERE starts_at < ? AND id NOT IN (SELECT round FROM seat)",
                         {context.now - SecondsPerHour});
    context.database.run("DELETE FROM winner WHERE round NOT IN (SELECT id FROM round)");
}

// The round is saved before its wins are planned and old rounds are forgotten, because that
// clean-up deletes winners whose round is not in the table.
Round openRound(Context& context, const Room& room, int buyer) {
    const Catalogue& catalogue = context.catalogue;
    Round round;
    round.id = context.database.integer("SELECT max(id) FROM round") + 1;
    round.room = room.id;
    round.startsAt =
        context.now + (hasCompany(context, room.id, buyer) ? catalogue.waitInCompany : catalogue.waitAlone);
    round.draw = shuffledDraw(context);
    round.bingos = room.bingos;
    // The house's share only: 10 bingos start from 40 cards, plus a roll of up to 10. Seats add
    // theirs as they are taken.
    round.cards = room.bingos * HouseCardsPerBingo + context.dice.between(0, room.bingos);
    saveRound(context, round);
    planHouseChat(context, room.id, round.startsAt, planHouseWins(context, room, round));
    forgetOldRounds(context);
    return round;
}

std::optional<Round> firstRoundAfter(Context& context, int room, std::int64_t time) {
    return rounds().find(context.database, "room = ? AND starts_at > ? AND NOT called_off ORDER BY starts_at",
                         {room, time});
}

} // namespace

bool Round::hasBegun(std::int64_t now) const {
    return startsAt <= now + LeadSeconds;
}

std::string Round::name() const {
    return fmt::format("game_{}_{}", room, id);
}

std::vector<int> Round::numbers() const {
    return {draw.begin(), draw.end()};
}

Round loadRound(Context& context, int id) {
    // Throws when the round does not exist, so the id must come from a stored round.
    return rounds().find(context.database, "id = ?", {id}).value();
}

void saveRound(Context& context, const Round& round) {
    rounds().save(context.database, round);
}

std::optional<Round> latestBegunRound(Context& context, int room) {
    return rounds().find(context.database, "room = ? AND starts_at <= ? AND NOT called_off ORDER BY starts_at DESC",
                         {room, context.now + LeadSeconds});
}

std::optional<Round> upcomingRound(Context& context, int room) {
    return firstRoundAfter(context, room, context.now + LeadSeconds);
}

Round roundOnSale(Context& context, const Room& room, int buyer) {
    // The search is for a strictly later start, so the 1 taken off lets a round exactly 4 seconds
    // away still sell. At 3 seconds the buyer gets a later round.
    const auto gathering = firstRoundAfter(context, room.id, context.now + SalesCloseSeconds - 1);
    return gathering ? *gathering : openRound(context, room, buyer);
}

std::vector<int> winnersOf(Context& context, const Round& round) {
    std::vector<int> winners;
    // The time test hides house wins still to come, and the limit drops whoever called after the
    // bingos ran out. Within one second, the row inserted first takes the better place.
    for (const auto& row :
         context.database.query("SELECT player FROM winner WHERE round = ? AND at <= ? ORDER BY at, rowid LIMIT ?",
                                {round.id, context.now, round.bingos}))
        winners.push_back(row.integer(0));
    return winners;
}

void recordWin(Context& context, const Round& round, int playerId) {
    // Inserts without checking what is left; whether the win counts shows only in winnersOf.
    context.database.run("INSERT INTO winner VALUES (?, ?, ?)", {round.id, context.now, playerId});
}

void hurryHouse(Context& context, const Round& round) {
    // New rows, so that they are placed after anyone who has won in this same second.
    context.database.run("INSERT INTO winner SELECT round, ?2, player FROM winner WHERE round = ?1 AND at > ?2",
                         {round.id, context.now});
}

} // namespace server
