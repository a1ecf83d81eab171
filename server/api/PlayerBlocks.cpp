/*
 * Builds the JSON blocks that describe the calling player: profile, items, collections, counters,
 * achievements, daily bonus and secret rooms. Each block reads the player through Call and turns
 * game state into the client's short field names, mostly by running arrayOf over a catalogue list.
 * In those callbacks a null Value stands for an entry that does not apply. Nothing is paid out
 * here; the matching claims are separate commands that rest on the same rule functions, such as
 * dailyBonusOf and chainsOf.
 */
#include "server/api/Blocks.h"

#include "server/rules/Accounts.h"
#include "server/rules/Progress.h"
#include "server/rules/Treasures.h"

namespace server::blocks {
namespace {

using Json::Value;

// An effect that ends exactly now is already over: with now at 1000, an expiry of 1000 gives null
// and 1001 is listed. buyCards draws the line for free cards at the same second.
Value runningEffects(const Player& player, std::int64_t now) {
    enum Effect { FreeCards = 1, DoubleRewards = 2 };
    const std::map<int, std::int64_t> effects{{FreeCards, player.freeCardsUntil},
                                              {DoubleRewards, player.doubleRewardsUntil}};
    return arrayOf(effects, [&](const auto& effect) {
        return effect.second > now ? object({{"eft", effect.first}, {"expiry", effect.second}}) : Value();
    });
}

// Works from the rows that claimTicket inserts, one per accepted ticket, so a sender with two rows
// is looked up twice. A sender who is unknown or has no Facebook id yields null.
Value ticketSenders(Call& call, const Room& room) {
    const auto rows = call.context.database.query(
        "SELECT sender FROM ticket WHERE player = ? AND item = ? ORDER BY rowid", {call.player().id, room.ticket});
    return arrayOf(rows, [&](const Database::Row& row) {
        const auto sender = appearanceOf(call.context, row.integer(0));
        return sender && !sender->facebookId.empty() ? Value(sender->facebookId) : Value();
    });
}

} // namespace

Value userInfo(Call& call, const Arguments&) {
    const Player& player = call.player();
    // Gems travel as "t_chip" here, as they do in claimRound's reply.
    return object({{"id", player.id},
                   {"fbid", player.facebookId},
                   {"name", player.name},
                   {"dauber", player.dauber},
                   {"dauber_color", player.dauberColor},
                   {"frame", player.frame},
                   {"lvl", player.level},
                   {"exp", player.experience},
                   {"txn_cnt", player.purchases},
                   {"coin", player.coins},
                   {"chip", player.chips},
                   {"t_chip", player.gems},
                   {"key", player.keys},
                   {"power", player.powerItems()},
                   {"item", runningEffects(player, call.context.now)}});
}

Value userItems(Call& call, const Arguments& arguments) {
    // A filter that the request leaves out falls back to the item's own value and so matches.
    // Filters that are given must all match.
    const auto matches = [&](const char* name, int value) {
        return arguments.optionalInteger(name).value_or(value) == value;
    };
    const Player& player = call.player();
    return arrayOf(call.catalogue.items, [&](const Item& item) {
        const int type = static_cast<int>(item.type);
        const int quantity = player.quantity(item.id);
        if (quantity == 0 || !matches("type", type) || !matches("rid", item.room) || !matches("iid", item.id))
            return Value();
        return object({{"iid", item.id}, {"type", type}, {"qty", quantity}});
    });
}

Value userCollections(Call& call, const Arguments&) {
    return arrayOf(call.catalogue.collections, [&](const Collection& collection) {
        return object({{"cid", collection.id},
                       {"item_type_cnt", kindsOwned(call.player(), collection)},
                       {"cmplt", isComplete(call.player(), collection)}});
    });
}

Value userStatistics(Call& call, const Arguments&) {
    Value statistics = object();
    for (const auto& [name, amount] : countersOf(call.catalogue, call.player()))
        statistics[name] = amount;
    return statistics;
}

Value userAchievements(Call& call, const Arguments&) {
    return arrayOf(chainsOf(call.context, call.player()), [](const ChainProgress& chain) {
        return object({{"aid", chain.achievement->id}, {"progress", chain.progress}, {"claimed", chain.claimed}});
    });
}

Value achievementAlert(Call& call, const Arguments&) {
    // One claimable chain is enough to raise the alert. The test is the same claimable() that
    // claimAchievement requires before it pays.
    const bool claimable = std::ranges::any_of(chainsOf(call.context, call.player()), &ChainProgress::claimable);
    return object({{"alert", claimable ? 1 : 0}});
}

// Both parts are reported even when nothing is waiting; only "active" tells the difference.
// claimDailyBonus pays the two "rwd" figures as one sum, so 30 and 20 become 50 chips.
Value dailyBonus(Call& call, const Arguments&) {
    enum Source { Treasures = 1, Logins = 2 };
    const DailyBonus bonus = dailyBonusOf(call.context, call.player());
    const std::array parts{object({{"src", Treasures}, {"src_qty", bonus.treasures}, {"rwd", bonus.treasureChips}}),
                           object({{"src", Logins}, {"src_qty", bonus.streak}, {"rwd", bonus.streakChips}})};
    return object(
        {{"active", bonus.waiting ? 1 : 0}, {"next_cutoff_ts", call.context.midnight()}, {"bonus", arrayOf(parts)}});
}

Value secretRooms(Call& call, const Arguments& arguments) {
    return arrayOf(call.catalogue.rooms, [&](const Room& room) {
        // Without a "room_id" the room is compared with its own id, so every secret room passes.
        if (room.kind != RoomKind::Secret || arguments.optionalInteger("room_id").value_or(room.id) != room.id)
            return Value();
        // "unlocked" uses the holdsTickets check that openRoom applies, so the list and the door
        // agree.
        return object({{"rid", room.id},
                       {"unlocked", holdsTickets(call.player(), room)},
                       {"ticket_cnt", call.player().quantity(room.ticket)},
                       {"ticket_fbids", ticketSenders(call, room)}});
    });
}

} // namespace server::blocks
