/*
 * Handles the claims that pay a player: tutorial, daily bonus, achievements, tournament prizes,
 * gifts, tickets and notices. Each one checks that the reward is due, credits it with give, and
 * leaves a mark, on the player or in the database, that stops a second payment. Gifts and notices
 * leave that mark through firstTime, under a text key built for each case. The odd one out is
 * track, which pays nothing and appends a client event to a log of limited length.
 */
#include "server/api/Commands.h"

#include "server/common/Text.h"
#include "server/rules/Accounts.h"
#include "server/rules/Progress.h"
#include "server/rules/Tournaments.h"
#include "server/rules/Wallet.h"

#include <fmt/format.h>
#include <utility>

namespace server::commands {
namespace {

constexpr int EventsKept = 10000;

/// Credits a Facebook request. False when it has been credited before.
bool acceptRequest(Call& call, const Item& item) {
    // The repeat check comes before the daily limit, so a client that resends a gift already
    // credited gets a quiet false and not an error about the limit. The key joins the player's id
    // to the request id, as in "7 abc", so one request sent to two players counts separately for
    // each.
    Context& context = call.context;
    Player& player = call.player();
    const int sender = call.form.integer("from_pid");
    require(!player.facebookId.empty(), "Log in with Facebook to accept gifts.");
    require(item.giftable, "That item cannot be sent as a gift.");
    require(sender != player.id && appearanceOf(context, sender), "The sender of this gift is not known.");
    if (!firstTime(context, player, "gift", fmt::format("{} {}", player.id, call.form.text("fb_req_id")), item.id))
        return false;
    // midnight() is the coming one, so a day less is the start of today: with midnight at 172800,
    // receipts from 86400 on are counted.
    const int today =
        context.database.integer("SELECT count(*) FROM receipt WHERE kind = 'gift' AND player = ? AND at >= ?",
                                 {player.id, context.midnight() - SecondsPerDay});
    // The limit is inclusive: with giftsPerDay at 20, a count of 20 passes and 21 is refused.
    require(today <= call.catalogue.giftsPerDay, "You cannot accept any more gifts today.");
    give(context, player, item.contents);
    count(player, "gift_accepted");
    return true;
}

} // namespace

Json::Value completeTutorial(Call& call) {
    // The exchange sets the flag and returns its old value, so only the first call pays.
    if (!std::exchange(call.player().tutorialDone, true))
        give(call.context, call.player(), call.catalogue.tutorialReward);
    return {};
}

Json::Value claimDailyBonus(Call& call) {
    Player& player = call.player();
    // Worked out before bonusDay and bonusStreak change, so the sum paid and the streak stored
    // come from the same reading.
    const DailyBonus bonus = dailyBonusOf(call.context, player);
    require(bonus.waiting, "You have already claimed today's bonus.");
    give(call.context, player, Goods{ItemType::Chips, bonus.treasureChips + bonus.streakChips});
    player.bonusDay = call.context.today();
    player.bonusStreak = bonus.streak;
    return {};
}

Json::Value claimAchievement(Call& call) {
    Player& player = call.player();
    const Achievement* achievement = findById(call.catalogue.achievements, call.form.integer("achievement_id"));
    require(achievement != nullptr, "There is no such achievement.");
    // A reference into the player's own levels: the assignment at the end is what records the
    // claim.
    int& claimedLevel = player.achievementLevels[achievement->chain];
    // A level already claimed is no error but pays nothing. With level 3 claimed, asking for 2 or
    // 3 returns an empty reply.
    if (achievement->level <= claimedLevel)
        return {};
    const auto chains = chainsOf(call.context, player);
    // Matches by address, so the achievement has to be the very one its chain now stands at; a
    // later level of the chain is not found and is refused.
    const auto chain = std::ranges::find(chains, achievement, &ChainProgress::achievement);
    require(chain != chains.end(), "That achievement is not open.");
    require(chain->claimable(), "You have not reached that achievement yet.");
    give(call.context, player, achievement->reward);
    claimedLevel = achievement->level;
    return {};
}

Json::Value claimRank(Call& call) {
    Player& player = call.player();
    const auto result = unclaimedResult(call.context, player);
    require(result && call.room().kind == RoomKind::Tournament, "You have no tournament prize to claim.");
    give(call.context, player, result->reward);
    // Marks this player's standing in this tournament as claimed, once the prize is given.
    call.context.database.run("UPDATE standing SET claimed = 1 WHERE tournament = ? AND player = ?",
                              {result->tournament.id, player.id});
    return {};
}

Json::Value claimGift(Call& call) {
    // The result is ignored on purpose: a repeated request gets the same empty reply as the first.
    acceptRequest(call, call.catalogue.item(call.form.integer("iid")));
    return {};
}

Json::Value claimTicket(Call& call) {
    const Item& item = call.catalogue.item(call.form.integer("iid"));
    require(item.type == ItemType::Ticket, "That item is not a ticket.");
    // The type is checked before anything is credited, and the row is written only for a new
    // acceptance, so a retry does not list the sender twice in ticketSenders.
    if (acceptRequest(call, item)) {
        call.context.database.run("INSERT INTO ticket VALUES (?, ?, ?)",
                                  {call.player().id, item.id, call.form.integer("from_pid")});
    }
    return {};
}

Json::Value openNotice(Call& call) {
    // This request doubles as the lobby's arrival, so a notice that is stale or unknown earns nothing but is no error.
    Context& context = call.context;
    Player& player = call.player();
    // A missing or unreadable id becomes 0, which is then looked up like any other.
    const auto notice = call.catalogue.notices.find(parseNumber(call.form.optionalText("notice_id")).value_or(0));
    const int expiry = parseNumber(call.form.optionalText("rwd_expiry")).value_or(0);
    // The order matters. The end check must come before notice->first is read, and firstTime comes
    // last so that a stale notice does not use up the day's claim. An expiry of 0 means none, and
    // one equal to now still counts. The key holds player, notice and day, so a notice pays once a
    // day.
    if (notice == call.catalogue.notices.end() || (expiry > 0 && expiry < context.now) ||
        !firstTime(context, player, "notice", fmt::format("{} {} {}", player.id, notice->first, context.today())))
        return {};
    give(context, player, notice->second);
    return object({{"reward", describeAll(notice->second)}});
}

Json::Value track(Call& call) {
    // The device identifiers that come with an event are of no use here, and are not kept.
    const Json::Value sent = call.form.json("param");
    // Member lookup by name below needs an object, so other JSON is refused first.
    if (!sent.isObject())
        Arguments::refuse("param");
    Json::Value detail = object();
    for (const char* name : {"type", "item_id", "notice_id", "msg_id"}) {
        if (sent[name].isInt())
            detail[name] = sent[name];
    }
    const Player* player = call.optionalPlayer();
    Database& database = call.context.database;
    // Events from a client without a player are kept under player 0.
    database.run("INSERT INTO event (at, player, type, detail) VALUES (?, ?, ?, ?)",
                 {call.context.now, player != nullptr ? player->id : 0, call.form.text("type"), compact(detail)});
    // Trims by the id just inserted: after event 10005, ids up to 5 go. It must follow the insert
    // directly, because another insert on the connection would change last_insert_rowid().
    database.run("DELETE FROM event WHERE id <= last_insert_rowid() - ?", {EventsKept});
    return {};
}

} // namespace server::commands
