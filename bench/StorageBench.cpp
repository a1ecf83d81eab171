/*
 * Times two kinds of saving: applying a block of player data, against a fixed limit, and rewriting
 * the room and item catalogue, against inserts made through plain SQLite. The bare inserts go to
 * the very file that the game's database helper names as its own, in turns with the helper, and
 * fill tables of the same sizes. The catalogue's limit is therefore a ratio, while the player data
 * has to keep within milliseconds.
 */
#include "Services/Database/DBHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "bench/Figures.h"
#include "tests/services/Installation.h"
#include "tests/support/LogCapture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int roomCount = 50;
constexpr int itemCount = 2000;
constexpr int rowsInARoomList = 4;

void applyUserInfo(benchmark::State& state) {
    const test::Installation installation;
    const test::LogCapture quiet;
    Json::Value block;
    Json::Value& info = block["user_info"];
    info["name"] = "Guest";
    for (int id = 0; id < 10; ++id) {
        block["user_collection_list"][id]["cid"] = id;
        block["user_collection_list"][id]["cmplt"] = true;
        block["shop_upsell_list"][id]["iid"] = id;
        block["user_trophy_list"][id] = id;
    }

    bench::Samples samples;
    // Counts on across iterations: the first hands out 1 to 11, the second 12 to 22.
    int figure = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Fresh figures, since a store in which nothing changed is not saved.
        for (const char* name :
             {"id", "dauber", "frame", "lvl", "exp", "txn_cnt", "coin", "chip", "t_chip", "key", "power"})
            info[name] = ++figure;
        samples.measure([&block] { UserUtils::setUserInfo(block); });
    }
    bench::reportAtMost("Applying a user-info block", samples.medianMilliseconds(), 10, "ms");
}

/// Empties a table and fills it through one prepared statement, with `rowsPerId` rows for each id. In `columns`, after
/// the id, 'i' is an integer and 't' a text.
void bareRewrite(sqlite3* db, const std::string& table, std::string_view columns, int ids, int rowsPerId = 1) {
    // One placeholder for the id and one for each letter, so a single 'i' makes VALUES (?,?).
    std::string sql = "INSERT INTO " + table + " VALUES (?";
    for (std::size_t column = 0; column < columns.size(); ++column)
        sql += ",?";
    sqlite3_exec(db, ("DELETE FROM " + table).c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &insert, nullptr);
    for (int row = 0; row < ids * rowsPerId; ++row) {
        // SQLite counts parameters from 1, and the id takes the first.
        int index = 1;
        // Rows come grouped by id: with 4 to an id, rows 0 to 3 get id 1 and rows 4 to 7 get id 2.
        sqlite3_bind_int(insert, index, row / rowsPerId + 1);
        // SQLITE_STATIC lets SQLite use the text without copying it, which is right for a literal,
        // as it lives for the whole program.
        for (const char column : columns)
            column == 't' ? sqlite3_bind_text(insert, ++index, "Some text", -1, SQLITE_STATIC)
                          : sqlite3_bind_int(insert, ++index, 0);
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

void bareCatalogue() {
    sqlite3* db = nullptr;
    sqlite3_open(DBHelper::path(Database::DBType::Game).c_str(), &db);
    // One transaction around everything, as SQLite would otherwise commit each statement on its
    // own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    bareRewrite(db, "room", "ittiiiiiiiittiiiiiiii", roomCount);
    bareRewrite(db, "room_pattern", "i", roomCount, rowsInARoomList);
    bareRewrite(db, "room_item", "i", roomCount, rowsInARoomList);
    bareRewrite(db, "room_auto_daub", "iiiii", roomCount, rowsInARoomList);
    bareRewrite(db, "item", "ttiiiiii", itemCount);
    bareRewrite(db, "shop_item", "iiiiiitti", itemCount);
    sqlite3_exec(db, "END", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void rewriteCatalogue(benchmark::State& state) {
    const test::Installation installation;
    std::vector<Room> rooms(roomCount);
    for (int id = 0; Room & room : rooms) {
        room.rid = ++id;
        room.name = room.patternDesc = room.roomDesc = room.iapProductId = "Some text";
        // Four patterns, four items and four auto-daub costs to each of 50 rooms match the 200
        // rows that bareCatalogue puts in each of those tables.
        room.patternIds = room.itemIds = std::vector<int>(rowsInARoomList);
        room.autoDaubCosts.resize(rowsInARoomList);
    }
    std::vector<Item> items(itemCount);
    for (int id = 0; Item & item : items) {
        item.iid = ++id;
        item.name = item.desc = item.tag = item.unit = "Some text";
    }
    const std::vector<UpdateShopItem> shop{{ItemType::Coins, "", items}};

    bench::Samples ours;
    bench::Samples bare;
    int version = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ours.measure([&] {
            // The version rises with each iteration, and the two calls of one iteration share it.
            DBHelper::getInstance()->updateGameData(++version, {}, rooms, {}, {}, {});
            DBHelper::getInstance()->updateGameItem(version, shop, items);
        });
        // Opening and closing the database is part of the bare time.
        bare.measure(bareCatalogue);
    }
    state.counters["ours_ms"] = ours.medianMilliseconds();
    state.counters["bare_ms"] = bare.medianMilliseconds();
    bench::reportAtMost("Rewriting the catalogue, against bare inserts",
                        ours.medianMilliseconds() / bare.medianMilliseconds(), 2, "x");
}

BENCHMARK(applyUserInfo)->Iterations(100);
BENCHMARK(rewriteCatalogue)->Iterations(40);

} // namespace
