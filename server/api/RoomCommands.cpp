/*
 * Takes a player into a room and handles what they buy there before and around a round: cards,
 * auto-daub, moves to another round, refunds and chat. Entering, buying and speaking first pass
 * openRoom, which checks level and tickets. The state the commands share is the player's one seat
 * and one auto-daub record, both looked up again on each request. Cards are paid for in buyCards,
 * and switchRound later carries the paid seat over without a new charge.
 */
#include "server/api/Commands.h"

#include "server/rules/Chat.h"
#include "server/rules/Progress.h"
#include "server/rules/Seats.h"
#include "server/rules/Tournaments.h"
#include "server/rules/Wallet.h"

#include <Poco/String.h>
#include <fmt/format.h>

namespace server::commands {
namespace {

enum Mode { NormalCards = 1, TreasureCards = 2, TournamentCards = 3 };

// Used instead of call.room() wherever the player must be allowed in. Reading chat, moving cards
// and refunds do without it.
const Room& openRoom(Call& call) {
    const Player& player = call.player();
    const Room& room = call.room();
    require(player.level >= room.level, fmt::format("{} opens at level {}.", room.name, room.level));
    require(holdsTickets(player, room), fmt::format("{} is still locked.", room.name));
    return room;
}

int cardCount(const Call& call) {
    return call.form.integer("num_card", 1, MaximumCards);
}

// Normal and tournament cards both give false. Asking for treasure cards in a room without a
// collection is an error, and buyAutoDaub calls this for that check alone.
bool wantsTreasureCards(const Call& call, const Room& room) {
    const bool treasure = call.form.integer("mode", NormalCards, TournamentCards) == TreasureCards;
    require(!treasure || call.catalogue.collectionOf(room.id) != nullptr, "This room has no treasure cards.");
    return treasure;
}

// A seat whose round has been claimed counts as no seat.
std::optional<Seat> unclaimedSeat(Call& call) {
    const auto seat = findSeat(call.context, call.player().id);
    return seat && !seat->claimed ? seat : std::nullopt;
}

Json::Value describeRound(const Round& round) {
    return object(
        {{"game_id", round.name()}, {"round_start_ts", round.startsAt}, {"room_num_seq", arrayOf(round.numbers())}});
}

/// -1 means that the client has not been told the server's time yet.
int chatTime(const Call& call) {
    return call.form.integer("ts", -1);
}

std::string chatMessage(const Call& call) {
    // That is 300 times 4, the most bytes UTF-8 needs for a character.
    constexpr std::size_t MaximumBytes = 1200; // The 300 characters that the client's box takes.
    const Json::Value message = call.form.json("msg");
    if (!message.isString())
        Arguments::refuse("msg");
    std::string text = message.asString();
    // Control characters become spaces before the trim, so a message of nothing but line breaks
    // ends up empty and is refused. The byte must be unsigned: as signed values, the bytes of
    // non-ASCII letters would be negative and be wiped out too.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    Poco::trimInPlace(text);
    require(!text.empty() && text.size() <= MaximumBytes, "That message is empty or too long.");
    return text;
}

} // namespace

Json::Value enterRoom(Call& call) {
    Context& context = call.context;
    Player& player = call.player();
    // Checked before the seat is touched, so a refused entry leaves the player's cards as they
    // were.
    const Room& room = openRoom(call);
    vacateSeat(context, player);
    // In the same room it may be for cards about to be bought: the client enters again between the two purchases.
    if (const auto autoDaub = findAutoDaub(context, player.id); autoDaub && autoDaub->room != room.id)
        refundAutoDaub(context, player);
    context.database.run("REPLACE INTO visit VALUES (?, ?, ?)", {player.id, room.id, context.now});

    Json::Value reply = object({{"sub_room_id", SubRoomId}});
    // joinTournament runs only in a tournament room, and its true result is what earns the entry
    // reward.
    if (room.kind == RoomKind::Tournament && joinTournament(context, player)) {
        give(context, player, call.catalogue.tournamentEntryReward);
        reply["tor_enter_reward"] = describe(call.catalogue.tournamentEntryReward);
    }
    return reply;
}

Json::Value buyAutoDaub(Call& call) {
    Player& player = call.player();
    const Room& room = openRoom(call);
    const int cards = cardCount(call);
    (void)wantsTreasureCards(call, room);

    AutoDaub autoDaub{player.id, room.id};
    // With cards in play, new cover adds to what is there, up to the number of cards held: with 4
    // cards and 2 covered, 2 more are accepted and 3 are refused. In any other case the old seat
    // and cover are given up and the purchase starts afresh.
    if (const auto seat = unclaimedSeat(call); seat && seat->attended && seat->room == room.id) {
        autoDaub = findAutoDaub(call.context, player.id).value_or(autoDaub);
        require(autoDaub.cards + cards <= seat->cards, "All your cards already have auto-daub.");
    } else {
        // Before a round a second purchase can only be a retry or a change of mind.
        vacateSeat(call.context, player);
        refundAutoDaub(call.context, player);
    }
    // Priced for the new cards only; the record then adds up the cards and gems of each purchase.
    const int gems = call.catalogue.autoDaubGems(room, cards);
    charge(player, {ItemType::Gems, gems});
    autoDaub.cards += cards;
    autoDaub.gems += gems;
    saveAutoDaub(call.context, autoDaub);
    return {};
}

Json::Value buyCards(Call& call) {
    Player& player = call.player();
    const Room& room = openRoom(call);
    Seat seat{.player = player.id, .room = room.id};
    seat.treasureHunt = wantsTreasureCards(call, room);
    seat.cards = cardCount(call);
    // Treasure cards cost gems even while free cards are running. Normal cards cost chips, so 3
    // cards at 5 chips make 15, and the price keeps its default while freeCardsUntil is still
    // ahead.
    if (seat.treasureHunt)
        seat.price = seat.cards * room.treasureCardGems;
    else if (player.freeCardsUntil <= call.context.now)
        seat.price = seat.cards * room.cardChips;

    // Everything that can refuse the request by its form or room has run by now, so such a refusal
    // does not cost the player the old seat.
    vacateSeat(call.context, player);
    charge(player, seat.paid());
    return describeRound(takeSeat(call.context, seat));
}

Json::Value switchRound(Call& call) {
    auto seat = unclaimedSeat(call);
    // The request must name the same room and card count as the seat, because the seat moves as a
    // whole.
    require(seat && seat->room == call.room().id && seat->cards == cardCount(call), "You have no cards to move.");
    const Round round = loadRound(call.context, seat->round);
    // Cards that have been called stay with their round, unless that round was called off.
    require(round.calledOff || seat->calls == 0, "These cards have already been played.");
    // A round still to come needs no move, so the client is told of it again and the seat is left
    // alone.
    if (!round.calledOff && !round.hasBegun(call.context.now))
        return describeRound(round);
    // Nothing of the abandoned round is paid or used in the next.
    seat->calls = seat->bingos = seat->falseCalls = seat->bonusChips = seat->offeredPower = 0;
    return describeRound(takeSeat(call.context, *seat));
}

Json::Value refundCards(Call& call) {
    refundSeat(call.context, call.player());
    return {};
}

Json::Value refundUnusedAutoDaub(Call& call) {
    const auto seat = unclaimedSeat(call);
    // Only an unclaimed seat whose round the player has attended blocks the refund; without a seat
    // it goes ahead.
    require(!seat || !seat->attended, "Auto-daub cannot be refunded while its cards are in play.");
    refundAutoDaub(call.context, call.player());
    return {};
}

Json::Value readChat(Call& call) {
    const int since = chatTime(call);
    // A client without the server's time is given lines from now on, not the room's whole past.
    const auto lines = chatSince(call.context, call.room().id, call.player(), since < 0 ? call.context.now : since);
    return object(
        {{"chat_list", arrayOf(lines, [](const ChatLine& line) {
              return object(
                  {{"frm_pid", line.player}, {"frm_name", line.name}, {"msg", '"' + line.text + '"'}, {"ts", line.at}});
          })}});
}

Json::Value addChat(Call& call) {
    // The room, the message and the time are all checked before say runs, so a refused message is
    // not stored. The reply reads from the same "ts", which saves the client a second request.
    say(call.context, openRoom(call).id, call.player(), chatMessage(call), chatTime(call));
    return readChat(call);
}

} // namespace server::commands
