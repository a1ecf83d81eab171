#include "server/api/Blocks.h"

#include "server/http/Downloads.h"
#include "server/rules/Progress.h"
#include "server/rules/Treasures.h"

#include <fmt/format.h>

namespace server::blocks {
namespace {

using Json::Value;

/// An object with a member for each number of cards.
Value byCards(const std::function<Value(int)>& valueFor) {
    Value result = object();
    for (int cards = 1; cards <= MaximumCards; ++cards)
        result[std::to_string(cards)] = valueFor(cards);
    return result;
}

Value describePayout(const Room& room) {
    const auto describeStep = [](const auto& step) {
        return object({{"start", step.first}, {"chip_factor", step.second}});
    };
    return object({{"exp_factor_normal", room.experienceFactor},
                   {"exp_factor_th", room.treasureExperienceFactor},
                   {"coin_factor", room.coinFactor},
                   {"t_chip_factor", 1},
                   {"key_factor", 1},
                   {"chip_bingo_list", arrayOf(room.chipsByWinners, describeStep)}});
}

void addPrices(const Catalogue& catalogue, const Room& room, Value& entry) {
    const Value autoDaub = byCards([&](int cards) {
        return describe({ItemType::Gems, catalogue.autoDaubGems(room, cards)});
    });
    entry["chip"] = byCards([&](int cards) { return cards * room.cardChips; });
    entry["t_chip"] = byCards([&](int cards) { return cards * room.treasureCardGems; });
    entry["cost_auto_daub"] = object({{"1", autoDaub}, {"2", autoDaub}});
    entry["discount_auto_daub"] = byCards([&](int cards) { return catalogue.autoDaubDiscounts.at(cards - 1); });
    entry["more_ball_cost"] = room.moreBalls.amount;
    entry["more_ball_cost_type"] = static_cast<int>(room.moreBalls.type);
}

Value describeRoom(const Catalogue& catalogue, const Room& room, int order) {
    const Collection* collection = catalogue.collectionOf(room.id);
    Value entry = object({{"rid", room.id},
                          {"name", room.name},
                          {"type", static_cast<int>(room.kind)},
                          {"order", order},
                          {"desc", room.description},
                          {"pattern", arrayOf(room.patterns)},
                          {"pattern_desc", room.patternText},
                          {"interval", room.interval},
                          {"dynamic", room.downloaded},
                          {"power_charge_daub_needed", room.powerDaubs},
                          {"power_charge_cooldown", room.powerCooldown},
                          {"first_ball_delay", room.firstBallDelay},
                          {"end_sec", room.endSeconds},
                          {"payout", describePayout(room)},
                          {"status", Json::arrayValue},
                          {"item", collection != nullptr ? arrayOf(collection->treasures) : Json::arrayValue},
                          {"prereq", object({{"lvl", room.level}})},
                          {"fd_prereq", Json::arrayValue}});
    addPrices(catalogue, room, entry);
    if (room.kind == RoomKind::Secret) {
        entry["fd_prereq"] = object({{"ticket", object({{std::to_string(room.ticket), room.ticketsNeeded}})}});
        entry["fd_iap"] = room.unlockProduct;
    }
    return entry;
}

} // namespace

Value clientInfo(Call& call, const Arguments&) {
    const Conditions& conditions = call.context.conditions;
    return object({{"as_ver", conditions.appVersion},
                   {"as_size", call.catalogue.appSize},
                   {"as_link", call.catalogue.appLink},
                   {"update", conditions.updateRequired ? 1 : 0}});
}

Value dataFiles(Call& call, const Arguments& arguments) {
    constexpr int DataFileType = 3; // The client skips the types 1 and 2.
    const int installed = arguments.integer("frm", -1);
    return object({{"file_list", arrayOf(call.catalogue.dataFiles, [&](const DataFile& file) {
                        if (file.mediaVersion <= installed || file.mediaVersion > call.context.conditions.mediaVersion)
                            return Value();
                        return object({{"id", file.id},
                                       {"url", fmt::format("http://{}{}.zip", call.request.host, pathOf(file))},
                                       {"type", DataFileType},
                                       {"sql_path", file.sql}});
                    })}});
}

Value tips(Call& call, const Arguments&) {
    return call.catalogue.tips;
}

Value levels(Call& call, const Arguments&) {
    return arrayOf(call.catalogue.levels, [&](const Level& level) {
        const auto idIfUnlocked = [&](const auto& record) {
            return record.level == level.id ? Value(record.id) : Value();
        };
        return object({{"lvl", level.id},
                       {"exp", level.experience},
                       {"reward", object({{"coin", level.coins}, {"chip", level.chips}})},
                       {"unlock", object({{"room", arrayOf(call.catalogue.rooms, idIfUnlocked)},
                                          {"item", arrayOf(call.catalogue.items, idIfUnlocked)}})}});
    });
}

Value rooms(Call& call, const Arguments&) {
    int order = 0;
    return arrayOf(call.catalogue.rooms, [&](const Room& room) { return describeRoom(call.catalogue, room, ++order); });
}

Value collections(Call& call, const Arguments&) {
    return arrayOf(call.catalogue.collections, [](const Collection& collection) {
        return object(
            {{"cid", collection.id}, {"rid", collection.room}, {"reward", describeAll(rewardOf(collection))}});
    });
}

Value achievements(Call& call, const Arguments&) {
    return arrayOf(call.catalogue.achievements, [&](const Achievement& achievement) {
        const Period period = periodOf(call.context, achievement);
        return object({{"aid", achievement.id},
                       {"type", achievement.chain},
                       {"level", achievement.level},
                       {"name", achievement.name},
                       {"desc", achievement.description},
                       {"target", achievement.target},
                       {"reward", describeAll(achievement.reward)},
                       {"start_ts", period.start},
                       {"end_ts", period.end}});
    });
}

/// The client asks for trophies but has nowhere to show one, so the game has none.
Value trophies(Call&, const Arguments&) {
    return Json::arrayValue;
}

} // namespace server::blocks
