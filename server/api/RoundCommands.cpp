/*
 * Runs the commands of a round in play: power-ups, bingo calls, extra balls, the final claim and
 * the chests. All of them go through atSeat, which loads the seat, checks the round, lets the
 * command change the seat and saves it. Those that may happen once also go through onceAtSeat,
 * which stores the reply and repeats it on a retry. During play the seat gathers calls, bingos and
 * bonus chips; claimRound then adds the client's own tally within limits, pays, closes the seat
 * and sets the chests that openChests spends.
 */
#include "server/api/Commands.h"

#include "server/common/Text.h"
#include "server/rules/Seats.h"
#include "server/rules/Tournaments.h"
#include "server/rules/Treasures.h"
#include "server/rules/Wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace server::commands {
namespace {

constexpr int Cells = 25;
/// Every pattern of a room and every cell's instant bingo come to fewer.
constexpr int MostBingosOnACard = 99;

/// A command in a round: the seat is checked before it and saved after it.
Json::Value atSeat(Call& call, const std::function<Json::Value(Seat&)>& act) {
    auto seat = findSeat(call.context, call.player().id);
    require(seat && seat->room == call.room().id, "You have no cards in this room.");
    require(loadRound(call.context, seat->round).hasBegun(call.context.now), "The round has not begun.");
    // Set before the command runs and saved with its changes. If the command throws, saveSeat is
    // skipped and none of its changes to the seat are kept.
    seat->attended = true;
    Json::Value reply = act(*seat);
    saveSeat(call.context, *seat);
    return reply;
}

/// The same for what happens once in a round. A client that missed the reply and asks again gets the same one.
Json::Value onceAtSeat(Call& call, const std::string& key, const std::function<Json::Value(Seat&)>& act) {
    return atSeat(call, [&](Seat& seat) {
        Database& database = call.context.database;
        // A stored reply is returned without running the command, so nothing is charged or paid
        // twice. The key names no round, so the replies of one seat must be gone before the
        // player's next seat uses the same keys.
        const auto earlier =
            database.query("SELECT reply FROM seat_reply WHERE player = ? AND key = ?", {seat.player, key});
        if (!earlier.empty())
            return parseJson(earlier[0].text(0)).value();
        Json::Value reply = act(seat);
        // Stored only once the command has succeeded, so a refused one can be tried again.
        database.run("INSERT INTO seat_reply VALUES (?, ?, ?)", {seat.player, key, compact(reply)});
        return reply;
    });
}

void requireUnclaimed(const Seat& seat) {
    require(!seat.claimed, "The round is over.");
}

int choosePowerUp(Context& context, const Player& player) {
    // A power-up fixed by the conditions goes first, but only if the player owns one. Otherwise
    // the dice pick among the power-ups by the quantities held, and 0 means that the player has
    // none.
    if (const auto fixed = context.conditions.nextPower; fixed && player.quantity(*fixed) > 0)
        return *fixed;
    return player.powerItems() > 0 ? context.dice.pick(PowerUps, [&](int id) { return player.quantity(id); }) : 0;
}

/// What the client counted. Cards are dealt and checked there, so the server can only hold it to what is possible.
struct Tally final {
    int experience = 0;
    int coins = 0;
    int chips = 0;
    int gems = 0;
    int chests = 0;
    int treasures = 0;
    int unsentBingos = 0;
    int unsentFalseCalls = 0;
    int keys = 0;
};

// Reads the claim's "r" field, nine figures split by '|', and refuses the claim as a whole if one
// figure is missing, unreadable, negative or above its limit.
Tally readTally(const Call& call, const Room& room, const Seat& seat) {
    constexpr int Boost = 4; // Double payout on top of the reward multiplier.
    constexpr int TreasureCells = 5;
    int bestChips = 0;
    for (const auto& [winners, chips] : room.chipsByWinners)
        bestChips = std::max(bestChips, chips);
    // The order of this table is the order of the figures in the request, so a row must not be
    // moved or added without the client. Each limit is for one card: with an experience factor of
    // 3 it is 25 * 4 * 3 = 300, so two cards may claim 600. Outside a treasure hunt the treasure
    // limit is 0.
    const std::pair<int Tally::*, int> mostPerCard[] = {
        {&Tally::experience,
         Cells * Boost * (seat.treasureHunt ? room.treasureExperienceFactor : room.experienceFactor)},
        {&Tally::coins, Cells * Boost * room.coinFactor},
        {&Tally::chips, Boost * bestChips},
        {&Tally::gems, Cells * Boost},
        {&Tally::chests, Cells},
        {&Tally::treasures, seat.treasureHunt ? TreasureCells : 0},
        {&Tally::unsentBingos, MostBingosOnACard},
        {&Tally::unsentFalseCalls, 1},
        {&Tally::keys, Boost},
    };
    const auto figures = split(call.form.text("r"), '|');
    // The loop below steps through the figures without an end check and relies on this count.
    if (figures.size() != std::size(mostPerCard))
        Arguments::refuse("r");
    Tally tally;
    for (auto figure = figures.begin(); const auto& [member, most] : mostPerCard) {
        // An unreadable figure becomes -1 and is refused with the negative ones.
        tally.*member = parseNumber(*figure++).value_or(-1);
        if (tally.*member < 0 || tally.*member > most * seat.cards)
            Arguments::refuse("r");
    }
    return tally;
}

/// The cards whose calls the client has had no answer to, when the claim lists them, as older clients do not.
std::optional<std::vector<int>> readUnansweredCards(const Call& call, const Seat& seat) {
    // No field and an empty field mean different things. Without it the server has to guess, in
    // unheardOfLastCard; an empty one says that every call was answered.
    if (!call.form.has("pending_cid"))
        return std::nullopt;
    std::vector<int> cards;
    const std::string listed = call.form.optionalText("pending_cid");
    for (const std::string& figure : listed.empty() ? std::vector<std::string>() : split(listed, '|')) {
        // An unreadable card becomes 0 and is refused, as are cards beyond the seat's and repeats,
        // which would otherwise count twice in unheardOf.
        const int card = parseNumber(figure).value_or(0);
        if (card < 1 || card > seat.cards || std::ranges::find(cards, card) != cards.end())
            Arguments::refuse("pending_cid");
        cards.push_back(card);
    }
    return cards;
}

/// The bingos and false calls that reach the server with the claim and never came with a call.
struct Unheard final {
    int bingos = 0;
    int falseCalls = 0;
};

/// A call whose reply was lost was heard all the same, so only the cards that the server never heard from add theirs.
Unheard unheardOf(Context& context, const Seat& seat, const Tally& tally, const std::vector<int>& unanswered) {
    // Say the client reports 3 bingos and 1 false call unsent, on cards 1, 2 and 3. If card 1 was
    // heard with 2 bingos and card 2 with none, 3 - 2 leaves 1 bingo and 1 - 1 leaves no false
    // call, and card 3 is the one silent card.
    const std::map<int, int> heard = heardCalls(context, seat);
    Unheard unheard{tally.unsentBingos, tally.unsentFalseCalls};
    int silentCards = 0;
    for (const int card : unanswered) {
        const auto call = heard.find(card);
        if (call == heard.end())
            ++silentCards;
        else if (call->second > 0)
            unheard.bingos -= call->second;
        else
            --unheard.falseCalls;
    }
    // Only silent cards can add anything: with none, both limits are 0. The lower bound catches a
    // tally smaller than what was already heard.
    return {std::clamp(unheard.bingos, 0, MostBingosOnACard * silentCards),
            std::clamp(unheard.falseCalls, 0, silentCards)};
}

/// Without the client's word, the call on a player's last card is taken to be the one never sent.
Unheard unheardOfLastCard(const Seat& seat, const Tally& tally) {
    // Not below zero, since callBingo counts a card once and only cards of the seat. With 4 cards
    // and 3 calls, one false call at most is taken over, while the bingos were already limited by
    // readTally.
    const int silentCards = seat.cards - seat.calls;
    if (silentCards == 0)
        return {};
    return {tally.unsentBingos, std::min(tally.unsentFalseCalls, silentCards)};
}

// Adds the unsent calls to the seat's own totals, so it has to run before recordPlay reads them. A
// win is recorded once however many bingos were unsent, as callBingo does for a card.
void takeUnsentCalls(const Call& call, Seat& seat, const Tally& tally) {
    const auto unanswered = readUnansweredCards(call, seat);
    const Unheard unheard =
        unanswered ? unheardOf(call.context, seat, tally, *unanswered) : unheardOfLastCard(seat, tally);
    seat.bingos += unheard.bingos;
    seat.falseCalls += unheard.falseCalls;
    if (unheard.bingos > 0)
        recordWin(call.context, loadRound(call.context, seat.round), seat.player);
}

// Counts the whole round: bingos and false calls come from the seat, with both sent and unsent
// calls in them, and coins and chips from the tally.
void recordPlay(Call& call, const Room& room, const Seat& seat, const Tally& tally) {
    Player& player = call.player();
    count(player, "round_played");
    count(player, "daub", call.form.integer("d", 0, Cells * seat.cards));
    count(player, "bingo", seat.bingos);
    count(player, "bongo", seat.falseCalls);
    count(player, "coin_earned", tally.coins);
    count(player, "chip_earned", tally.chips);
    // Each bingo is worth one point, added to the score the player already has.
    if (room.kind == RoomKind::Tournament && seat.bingos > 0)
        setTournamentScore(call.context, player, tournamentScore(call.context, player) + seat.bingos);
}

// Finds of the same item are merged, so two of one kind give a single entry with "qty" 2. In a
// room without a collection both lists are empty.
void addTreasures(Call& call, const Room& room, int finds, Json::Value& reply) {
    std::map<int, int> found;
    std::vector<int> completed;
    if (const Collection* collection = call.catalogue.collectionOf(room.id)) {
        for (int find = 0; find < finds; ++find)
            ++found[huntTreasure(call.context, call.player(), *collection).itemId];
        // Asked after the last find, so that a collection completed by that find is included.
        if (announce(call.context, call.player(), *collection))
            completed.push_back(collection->id);
    }
    reply["treasure"] = arrayOf(found, [](const auto& kind) {
        return object({{"iid", kind.first}, {"qty", kind.second}});
    });
    reply["cmplt_collection_list"] = arrayOf(completed);
}

} // namespace

Json::Value getPowerUp(Call& call) {
    return atSeat(call, [&](Seat& seat) {
        requireUnclaimed(seat);
        // An offer stands while the player still owns it, so asking again does not draw another. A
        // new one is chosen only when there was none or it has run out, and "iid" 0 says there is
        // nothing to offer.
        if (call.player().quantity(seat.offeredPower) == 0)
            seat.offeredPower = choosePowerUp(call.context, call.player());
        return object({{"iid", seat.offeredPower}});
    });
}

Json::Value usePowerUp(Call& call) {
    return atSeat(call, [&](Seat& seat) {
        Player& player = call.player();
        // The offer is cleared whether or not it can be used, so another getPowerUp is needed
        // before the next one.
        const int used = std::exchange(seat.offeredPower, 0);
        if (player.quantity(used) > 0) {
            --player.items[used];
            count(player, "power_used");
            // The client's tally has no place for chip cells, so this one power-up is paid from here.
            seat.bonusChips += used == ChipPowerUp ? seat.cards - seat.calls : 0;
        }
        return Json::Value();
    });
}

Json::Value callBingo(Call& call) {
    const int card = call.form.integer("cid", 1, MaximumCards);
    const int bingos = call.form.integer("bingo", 0, MostBingosOnACard);
    // The key holds the card number, so each card gets one call and a repeat returns the first
    // answer, even if it reports other bingos.
    return onceAtSeat(call, fmt::format("call {}", card), [&](Seat& seat) {
        requireUnclaimed(seat);
        // The form only limits the card to the most a player can hold; this limits it to the seat.
        require(card <= seat.cards, "You have no such card.");
        ++seat.calls;
        seat.bingos += bingos;
        // Keeps the result by card for unheardOf, where 0 bingos marks a false call that was
        // heard.
        hearCall(call.context, seat, card, bingos);
        if (bingos > 0)
            recordWin(call.context, loadRound(call.context, seat.round), seat.player);
        else
            ++seat.falseCalls;
        return object({{"bingo", bingos}});
    });
}

Json::Value buyMoreBalls(Call& call) {
    // A retry after a lost reply finds the stored one and is not charged again.
    return onceAtSeat(call, "more balls", [&](const Seat& seat) {
        requireUnclaimed(seat);
        charge(call.player(), call.room().moreBalls);
        return Json::Value();
    });
}

Json::Value claimRound(Call& call) {
    return onceAtSeat(call, "claim", [&](Seat& seat) {
        Player& player = call.player();
        const Room& room = call.room();
        Tally tally = readTally(call, room, seat);
        // Added after the limits are checked, because these chips come from the server's own count
        // and not from the client.
        tally.chips += seat.bonusChips;
        // The order counts from here: unsent calls complete the seat's totals, recordPlay uses
        // them, and only then is the seat closed.
        takeUnsentCalls(call, seat, tally);
        recordPlay(call, room, seat, tally);
        // From now on the commands that call requireUnclaimed refuse. A repeated claim still
        // works, since its stored reply is found first.
        seat.claimed = true;
        seat.chests = tally.chests;
        spendAutoDaub(call.context, player.id);

        // Must come before levelUp below, so that the round's experience counts towards the new
        // level.
        give(call.context, player,
             Bundle{{ItemType::Experience, tally.experience},
                    {ItemType::Coins, tally.coins},
                    {ItemType::Chips, tally.chips},
                    {ItemType::Gems, tally.gems},
                    {ItemType::Keys, tally.keys}});
        Json::Value reply = object({{"exp", tally.experience},
                                    {"lvl_up", levelUp(call.context, player) ? 1 : 0},
                                    {"coin", tally.coins},
                                    {"coin_bet", 0},
                                    {"chip", tally.chips},
                                    {"t_chip", tally.gems},
                                    {"chest", tally.chests},
                                    {"key", tally.keys}});
        // Fills in the reply before it is returned, so that a retry repeats the treasures found
        // and does not hunt again.
        addTreasures(call, room, tally.treasures, reply);
        return reply;
    });
}

Json::Value openChests(Call& call) {
    // Chests are opened with keys unless the request says gems; any other item type is refused.
    const int opener = call.form.optionalInteger("opened_by").value_or(static_cast<int>(ItemType::Keys));
    const Goods price{static_cast<ItemType>(opener), call.form.integer("qty")};
    if (price.type != ItemType::Keys && price.type != ItemType::Gems)
        Arguments::refuse("opened_by");
    require(price.amount > 0, "You have nothing to open a chest with.");
    // The key holds the means of payment, so a seat allows one opening with keys and one with
    // gems. With 5 chests, 3 keys leave 2 for gems.
    return onceAtSeat(call, fmt::format("chests {}", opener), [&](Seat& seat) {
        require(price.amount <= seat.chests, "You don't have that many chests.");
        // Each chest costs one key or one gem, so the amount paid is also the number opened.
        charge(call.player(), price);
        seat.chests -= price.amount;
        Bundle found;
        for (int chest = 0; chest < price.amount; ++chest)
            found.push_back(openChest(call.context, call.player(), call.room()));
        return object({{"reward", describeAll(found)}});
    });
}

} // namespace server::commands
