/*
 * Puts the two SQLite files in place, runs scripts on them and holds the basic write path. A
 * script goes from `initData` through `write`, which takes the lock and opens a connection, to
 * `runLines`, which executes it line by line. The lock is not recursive, so `initUserDB`, which
 * can end up in `write`, must not hold it. Deploying the game file or running a script also raises
 * the rooms revision.
 */
#include "Services/Database/DBHelper.h"

#include "Services/Bridges/AndroidUtils.h"
#include "Services/Database/Connection.h"
#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <sstream>

using Database::Connection;
using Database::DBDataType;
using Database::DBType;

namespace {

constexpr const char* legacyUserFile = "bingo.db";
constexpr const char* cleanupScript = "bingo_user_db_cleanup.sql";

std::string inAssets(const char* file) {
    return Settings::current().dataFolder + "/assets/" + file;
}

// No transaction is opened here, so a plain statement commits by itself and a later failure leaves
// it in effect. VACUUM depends on this, since SQLite refuses it inside a transaction.
void runLines(Connection& db, const std::string& script, const std::string& file) {
    std::istringstream lines(script);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            db.execute(line);
        } catch (const Database::Error& error) {
            engine::log("DBHelper::initData - skipped line %d of %s: %s", number, file, error.what());
        }
    }
}

} // namespace

DBHelper* DBHelper::getInstance() {
    static DBHelper instance;
    return &instance;
}

std::string DBHelper::path(DBType database) {
    return inAssets(database == DBType::Game ? "bingo_game.db" : "bingo_user.db");
}

bool DBHelper::isPathFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Connection DBHelper::openDB() {
    return Connection(path(DBType::Game));
}

Connection DBHelper::openUserDB() {
    return Connection(path(DBType::User));
}

bool DBHelper::initDB() {
    const std::lock_guard lock(_lock);
    if (!AndroidUtils::deployGameDBToData())
        return false;
    // The journal of an update that was cut short belongs to the old file, and would be rolled back into the new one.
    std::error_code ignored;
    // Has to happen before the lock is released, because the next connection to read the file
    // would roll the journal back. A missing journal is no error.
    std::filesystem::remove(path(DBType::Game) + "-journal", ignored);
    ++_roomsRevision;
    return true;
}

bool DBHelper::initUserDB() {
    if (isPathFile(path(DBType::User)))
        return true;
    if (!isPathFile(inAssets(legacyUserFile)))
        return AndroidUtils::deployUserDBToData();
    std::error_code error;
    std::filesystem::rename(inAssets(legacyUserFile), path(DBType::User), error);
    return !error && initData(DBType::User, DBDataType::SqlScript, true, cleanupScript) == 1;
}

int DBHelper::initData(DBType database, DBDataType kind, bool run, const std::string& file) {
    if (!run || kind != DBDataType::SqlScript)
        return 0;
    const auto script = engine::FileUtils::readQuietly(file);
    if (!script)
        return 0;
    const int result = write(database, [&](Connection& db) {
        // Scripts for the game database are downloaded. The user database's one is packaged, and ends in a VACUUM.
        if (database == DBType::Game)
            db.confine();
        runLines(db, *script, file);
    });
    // Raised even when the write failed, as some lines may have changed rooms by then; a needless
    // raise only makes a cache look stale.
    ++_roomsRevision;
    return result == 1 ? 1 : 0;
}

int DBHelper::initData(DBDataType kind, bool run, const std::string& file) {
    return initData(DBType::Game, kind, run, file);
}

int DBHelper::write(DBType database, const Work& work) {
    const std::lock_guard lock(_lock);
    try {
        // Declared after the lock, so the connection closes before another thread can enter.
        Connection db = database == DBType::Game ? openDB() : openUserDB();
        work(db);
        return 1;
    } catch (const Database::Error& error) {
        engine::log("DBHelper - cannot write: %s", error.what());
        return -1;
    }
}
