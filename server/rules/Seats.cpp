/*
 * Keeps each player's seat, meaning the cards bought for one round, together with the calls heard
 * on it and any auto-daub paid for. Taking a seat ties it to the round on sale and adds its cards
 * to that round's count. It ends by a refund, which undoes both the payment and the count, or by
 * removal without payment. Functions that pay goods back change the player object passed in, while
 * seats and rounds are written to the database at once.
 */
#include "server/rules/Seats.h"

#include "server/rules/Wallet.h"
#include "server/storage/Table.h"

namespace server {
namespace {

const Table<Seat>& seats() {
    static const Table<Seat> table("seat", {{"player", &Seat::player},
                                            {"room", &Seat::room},
                                            {"round", &Seat::round},
                                            {"treasure_hunt", &Seat::treasureHunt},
                                            {"cards", &Seat::cards},
                                            {"price", &Seat::price},
                                            {"attended", &Seat::attended},
                                            {"offered_power", &Seat::offeredPower},
                                            {"bonus_chips", &Seat::bonusChips},
                                            {"calls", &Seat::calls},
                                            {"bingos", &Seat::bingos},
                                            {"false_calls", &Seat::falseCalls},
                                            {"claimed", &Seat::claimed},
                                            {"chests", &Seat::chests}});
    return table;
}

const Table<AutoDaub>& autoDaubs() {
    static const Table<AutoDaub> table("auto_daub", {{"player", &AutoDaub::player},
                                                     {"room", &AutoDaub::room},
                                                     {"cards", &AutoDaub::cards},
                                                     {"gems", &AutoDaub::gems}});
    return table;
}

void removeSeat(Context& context, int playerId) {
    context.database.run("DELETE FROM seat WHERE player = ?", {playerId});
}

} // namespace

std::optional<Seat> findSeat(Context& context, int playerId) {
    return seats().find(context.database, "player = ?", {playerId});
}

void saveSeat(Context& context, const Seat& seat) {
    seats().save(context.database, seat);
}

void hearCall(Context& context, const Seat& seat, int card, int bingos) {
    // Rows carry the player but no round, which is why takeSeat must clear them before the next
    // game.
    context.database.run("INSERT INTO seat_call VALUES (?, ?, ?)", {seat.player, card, bingos});
}

std::map<int, int> heardCalls(Context& context, const Seat& seat) {
    std::map<int, int> heard;
    for (const auto& row : context.database.query("SELECT card, bingos FROM seat_call WHERE player = ?", {seat.player}))
        heard[row.integer(0)] = row.integer(1);
    return heard;
}

// The caller fills in the player, room, cards and price; the round and the attendance are set
// here. The round's card count is raised by the same number that refundSeat later takes off.
Round takeSeat(Context& context, Seat& seat) {
    Round round = roundOnSale(context, context.catalogue.room(seat.room), seat.player);
    round.cards += seat.cards;
    saveRound(context, round);
    seat.round = round.id;
    seat.attended = false;
    saveSeat(context, seat);
    // Replies and calls left from an earlier round would otherwise be read as belonging to this
    // one.
    context.database.run("DELETE FROM seat_reply WHERE player = ?", {seat.player});
    context.database.run("DELETE FROM seat_call WHERE player = ?", {seat.player});
    // The player has finished choosing, so the visit must no longer count as company when someone
    // else opens a round.
    context.database.run("DELETE FROM visit WHERE player = ?", {seat.player});
    return round;
}

void refundSeat(Context& context, Player& player) {
    const auto seat = findSeat(context, player.id);
    // A claimed seat has had its payout, so its price stays spent.
    if (!seat || seat->claimed)
        return;
    give(context, player, seat->paid());
    // The round can still be loaded, however old, because rounds with seats are not cleaned away.
    // Its count must drop before the seat goes, as the seat holds the number of cards.
    Round round = loadRound(context, seat->round);
    round.cards -= seat->cards;
    saveRound(context, round);
    removeSeat(context, player.id);
}

void vacateSeat(Context& context, Player& player) {
    const auto seat = findSeat(context, player.id);
    if (!seat)
        return;
    // Cards never seen in play are paid back. Auto-daub is untouched on this path, since it has a
    // refund of its own.
    if (!seat->attended)
        return refundSeat(context, player);
    // Forfeiting a played round uses up its auto-daub as well, with no gems returned.
    if (!seat->claimed)
        spendAutoDaub(context, player.id);
    removeSeat(context, player.id);
}

std::optional<AutoDaub> findAutoDaub(Context& context, int playerId) {
    return autoDaubs().find(context.database, "player = ?", {playerId});
}

void saveAutoDaub(Context& context, const AutoDaub& autoDaub) {
    autoDaubs().save(context.database, autoDaub);
}

// Returns the gems and then deletes the record, so a second call finds nothing to pay. Without a
// record, the deletion simply has no effect.
void refundAutoDaub(Context& context, Player& player) {
    if (const auto autoDaub = findAutoDaub(context, player.id))
        give(context, player, Goods{ItemType::Gems, autoDaub->gems});
    spendAutoDaub(context, player.id);
}

// Using up auto-daub means deleting its record; the gems were taken earlier.
void spendAutoDaub(Context& context, int playerId) {
    context.database.run("DELETE FROM auto_daub WHERE player = ?", {playerId});
}

} // namespace server
