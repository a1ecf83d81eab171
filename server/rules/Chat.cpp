/*
 * Keeps the chat of each room in the database, where a line becomes visible once its time has
 * passed. `say` stores a player's line and `planHouseChat` stores lines dated ahead, both through
 * `addLine`; `chatSince` reads them back. Because it hides the present second and later, planned
 * remarks need no timer to appear.
 */
#include "server/rules/Chat.h"

#include <numeric>

namespace server {
namespace {

constexpr int HistorySeconds = 10 * SecondsPerMinute;
constexpr int HistoryLines = 50;

// Old lines of the room are cleared with each new one, so no separate clean-up is needed. `echoAt`
// is the time at which the speaker sees the line, `line.at` the time for everyone else.
void addLine(Context& context, int room, const ChatLine& line, std::int64_t echoAt) {
    context.database.run("DELETE FROM chat WHERE room = ? AND at < ?", {room, context.now - HistorySeconds});
    context.database.run("INSERT INTO chat VALUES (?, ?, ?, ?, ?, ?)",
                         {room, line.at, echoAt, line.player, line.name, line.text});
}

} // namespace

// At second 100, a speaker who has read up to 99 gets the line dated 99 and sees it at once. One
// who has read up to 100 gets it dated 100, in a later reply.
void say(Context& context, int room, const Player& speaker, const std::string& text, std::int64_t readUpTo) {
    // For the speaker the line is dated a second back, which puts it in the very reply, unless that second is read.
    const std::int64_t echoAt = readUpTo < context.now ? context.now - 1 : context.now;
    addLine(context, room, {speaker.id, speaker.name, text, context.now}, echoAt);
}

std::vector<ChatLine> chatSince(Context& context, int room, const Player& reader, std::int64_t since) {
    // The newest lines are chosen first, so that the limit drops the oldest.
    const auto rows = context.database.query(
        "SELECT player, name, text, at, iif(player = ?, echo_at, at) AS seen_at FROM chat "
        "WHERE room = ? AND seen_at >= ? AND seen_at < ? ORDER BY at DESC, rowid DESC LIMIT ?",
        {reader.id, room, std::max(since, context.now - HistorySeconds), context.now, HistoryLines});
    std::vector<ChatLine> lines;
    // Walking backwards restores the order from oldest to newest.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        lines.push_back({row->integer(0), row->text(1), row->text(2), row->number(3)});
    return lines;
}

// Needs the present, the start and the end of the round in that order, as `between` must not get a
// negative span.
void planHouseChat(Context& context, int room, std::int64_t roundStart, std::int64_t roundEnd) {
    if (!context.conditions.houseChat)
        return;
    const Catalogue& catalogue = context.catalogue;
    const auto remark = [&](const std::vector<std::string>& choices, std::int64_t earliest, std::int64_t latest) {
        // Speaker, time and words are drawn in this order; changing it would change the outcomes
        // for a given seed.
        const HousePlayer& speaker = context.dice.pick(catalogue.house);
        const std::int64_t at = earliest + context.dice.between(0, static_cast<int>(latest - earliest));
        addLine(context, room, {speaker.id, speaker.name, context.dice.pick(choices), at}, at);
    };
    constexpr int AfterSeconds = 10;
    // With now 100, start 120 and end 180, the three remarks fall within 100 to 110, 150 to 180
    // and 180 to 190.
    remark(catalogue.chatBefore, context.now, std::midpoint(context.now, roundStart));
    remark(catalogue.chatDuring, std::midpoint(roundStart, roundEnd), roundEnd);
    remark(catalogue.chatAfter, roundEnd, roundEnd + AfterSeconds);
}

} // namespace server
