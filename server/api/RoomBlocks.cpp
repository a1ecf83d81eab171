/*
 * Describes rooms, their rounds and the tournament tables to a client that asks for status.
 * roundStatus picks the round the player should see, then adds its winners and the next round. The
 * tournament blocks first settle which tournament is meant, running or finished, and then list its
 * standings. These are mostly reads, but currentRound may mark the player's seat as attended and
 * save it, which changes what the auto-daub commands later allow.
 */
#include "server/api/Blocks.h"

#include "server/rules/Accounts.h"
#include "server/rules/Seats.h"
#include "server/rules/Tournaments.h"

#include <fmt/format.h>

namespace server::blocks {
namespace {

using Json::Value;

/// A player is always told of their own round, however far their screen lags and whatever has begun since.
std::optional<Round> currentRound(Call& call, const Room& room) {
    Context& context = call.context;
    // The player's own seat wins only while it is in this room, unclaimed, and its round has
    // begun. In every other case the room's latest begun round is shown.
    auto seat = findSeat(context, call.player().id);
    if (seat && seat->room == room.id && !seat->claimed) {
        if (Round round = loadRound(context, seat->round); round.hasBegun(context.now)) {
            // The waiting room asks for the player's figures with every status; the game screen never does.
            if (!seat->attended && !call.request.asksFor("user_info")) {
                // From here on the player counts as playing: buyAutoDaub adds to the cover they
                // have, and refundUnusedAutoDaub refuses. Saving only on the first change spares a
                // write at each later status.
                seat->attended = true;
                saveSeat(context, *seat);
            }
            return round;
        }
    }
    return latestBegunRound(context, room.id);
}

// Writes three fields under the given prefix. A round that was called off keeps its time and card
// count but has a null id; with no round at all the fields are null, 0 and 0.
void addRound(Value& status, const std::string& which, const std::optional<Round>& round) {
    status[which + "_game_id"] = round && !round->calledOff ? Value(round->name()) : Value();
    status[which + "_game_ts"] = round ? round->startsAt : 0;
    status[which + "_game_card_cnt"] = round ? round->cards : 0;
}

// Places follow the order of the ids, starting at 1. A winner whose appearance is not found is
// shown with default looks and still takes a place, so those after them do not move up.
Value describeWinners(Context& context, const std::vector<int>& winners) {
    int place = 0;
    return arrayOf(winners, [&](int id) {
        const Appearance winner = appearanceOf(context, id).value_or(Appearance{});
        return object({{"pid", id},
                       {"fbid", winner.facebookId},
                       {"avatar", fmt::format("{}.jpg", winner.avatar)},
                       {"frame", winner.frame},
                       {"place", ++place}});
    });
}

Value describeStanding(const Standing& standing) {
    return object({{"rank", standing.rank}, {"pname", standing.name}, {"score", standing.score}});
}

void requireTournamentRoom(const Call& call, const Arguments& arguments) {
    require(call.room(arguments).kind == RoomKind::Tournament, "That room holds no tournament.");
}

std::optional<Tournament> tournamentAskedFor(Call& call, const Arguments& arguments) {
    enum Flag { Running = 0, Finished = 2 };
    // Any flag other than 2, or none, means the running tournament.
    if (arguments.optionalInteger("flag").value_or(Running) != Finished)
        return runningTournament(call.context);
    // A result the player has yet to claim comes before the latest finished tournament, so the
    // table they see is the one their prize belongs to. Without either, the answer is empty and
    // rankList returns an empty object.
    const auto result = unclaimedResult(call.context, call.player());
    return result ? result->tournament : lastFinishedTournament(call.context);
}

} // namespace

Value roomStatus(Call& call, const Arguments& arguments) {
    return arrayOf(call.catalogue.rooms, [&](const Room& room) {
        if (arguments.optionalInteger("room_id").value_or(room.id) != room.id)
            return Value();
        // "tor_end_ts" is 0 for rooms that hold no tournament.
        return object({{"rid", room.id},
                       {"valid", true},
                       {"med_ver", room.artVersion},
                       {"tor_end_ts", room.kind == RoomKind::Tournament ? runningTournament(call.context).endsAt : 0}});
    });
}

Value roundStatus(Call& call, const Arguments& arguments) {
    const Room& room = call.room(arguments);
    const auto current = currentRound(call, room);
    const bool valid = current && !current->calledOff;
    const auto winners = valid ? winnersOf(call.context, *current) : std::vector<int>();
    // With 30 bingos in the round and 12 winners, 18 chances are left. The cast keeps the
    // subtraction signed; as unsigned, more winners than bingos would wrap to a huge number.
    Value status = object({{"chance_left", valid ? current->bingos - static_cast<int>(winners.size()) : 0},
                           {"winners", describeWinners(call.context, winners)}});
    addRound(status, "current", current);
    addRound(status, "next", upcomingRound(call.context, room.id));
    return status;
}

Value rankList(Call& call, const Arguments& arguments) {
    constexpr int PageSize = 10;
    requireTournamentRoom(call, arguments);
    // Pages count from 1, and a request without one gets the first.
    const int page = arguments.has("page") ? arguments.integer("page", 1) : 1;
    const auto tournament = tournamentAskedFor(call, arguments);
    if (!tournament)
        return object();
    const auto standings = standingsOf(call.context, *tournament);
    // "self" is looked up in the full standings, so players see their own rank whichever page they
    // ask for.
    return object({{"end_ts", tournament->endsAt},
                   {"self", describeStanding(standingOf(standings, call.player()))},
                   {"list", arrayOf(standings, [&](const Standing& standing) {
                        // Integer division sorts ranks into pages: rank 11 gives (11 - 1) / 10 =
                        // 1, which is page 2, and so does rank 20.
                        return (standing.rank - 1) / PageSize == page - 1 ? describeStanding(standing) : Value();
                    })}});
}

Value rankPrizes(Call& call, const Arguments& arguments) {
    requireTournamentRoom(call, arguments);
    return arrayOf(call.catalogue.rankPrizes, [](const RankPrize& prize) {
        return object({{"start_rank", prize.from}, {"end_rank", prize.to}, {"list", describeAll(prize.reward)}});
    });
}

Value finishedTournaments(Call& call, const Arguments&) {
    // Made an array from the start, so that with nothing to claim the client receives an empty
    // list and not null. One room at most is added, so "available" is 0 or 1.
    Value roomIds(Json::arrayValue);
    if (unclaimedResult(call.context, call.player()))
        roomIds.append(call.catalogue.tournamentRoom().id);
    return object({{"available", static_cast<int>(roomIds.size())}, {"room_list", roomIds}});
}

} // namespace server::blocks
