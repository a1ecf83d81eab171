#include "Services/Database/Connection.h"

#include <sqlite3.h>

#include <string_view>

namespace Database {
namespace {

void check(sqlite3* database, int result) {
    if (result != SQLITE_OK)
        throw Error(sqlite3_errmsg(database));
}

bool isNamed(const char* text, const char* name) {
    return text && sqlite3_stricmp(text, name) == 0;
}

// Each action gives its own arguments. ALTER TABLE names the database first (and DROP COLUMN the column last); every
// other action that concerns a database names it last, and a PRAGMA only when it is qualified. ATTACH names a file,
// and VACUUM, INTO or not, writes through an ATTACH of its own, so refusing ATTACH refuses it as well.
int confined(void* /*unused*/, int action, const char* first, const char* second, const char* last,
             const char* /*unused*/) {
    const char* database = action == SQLITE_ALTER_TABLE ? first : last;
    // A rename in main reads and rewrites the temp schema as well, for the temporary triggers and views that might
    // name what it renames. Since nothing temporary can be made, that schema holds nothing to reach.
    const bool tempSchema = (action == SQLITE_READ || action == SQLITE_UPDATE) && isNamed(database, "temp") &&
                            isNamed(first, "sqlite_temp_master");
    const bool elsewhere = database && !isNamed(database, "main") && !tempSchema;
    const bool directory =
        action == SQLITE_PRAGMA && (isNamed(first, "temp_store_directory") || isNamed(first, "data_store_directory"));
    // The system's SQLite lets fts3_tokenizer take a pointer from the SQL text, which a crafted patch would call.
    const bool native =
        action == SQLITE_FUNCTION && (isNamed(second, "load_extension") || isNamed(second, "fts3_tokenizer"));
    const bool refused = action == SQLITE_ATTACH || action == SQLITE_DETACH || elsewhere || directory || native;
    return refused ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

Statement::Statement(sqlite3* database, std::string_view sql)
    : _database(database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    _statement.reset(prepared);
}

bool Statement::step() {
    const int result = sqlite3_step(_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw Error(sqlite3_errmsg(_database));
    return result == SQLITE_ROW;
}

void Statement::reset() {
    sqlite3_reset(_statement.get());
}

void Statement::bindInt(int index, std::int64_t value) {
    check(_database, sqlite3_bind_int64(_statement.get(), index, value));
}

void Statement::bindDouble(int index, double value) {
    check(_database, sqlite3_bind_double(_statement.get(), index, value));
}

void Statement::bindString(int index, const std::string& value) {
    check(_database,
          sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

int Statement::getInt(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

double Statement::getDouble(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::getString(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

int Statement::changes() const {
    return sqlite3_changes(_database);
}

Connection::Connection(const std::string& path) : _database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    _database.reset(opened); // A failed open gives a handle too.
    check(opened, result);
}

void Connection::execute(const std::string& sql) {
    check(_database.get(), sqlite3_exec(_database.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Connection::confine() {
    check(_database.get(), sqlite3_set_authorizer(_database.get(), confined, nullptr));
}

Statement& Connection::prepare(std::string_view sql) {
    auto found = _statements.find(sql);
    if (found == _statements.end())
        found = _statements.try_emplace(std::string(sql), _database.get(), sql).first;
    return found->second;
}

Transaction::Transaction(Connection& connection) : _connection(connection) {
    connection.execute("BEGIN");
}

Transaction::~Transaction() {
    try {
        if (!_committed)
            _connection.execute("ROLLBACK");
    } catch (const Error&) {
        // After some failures, a full disk for one, SQLite has rolled back already.
    }
}

void Transaction::commit() {
    _connection.execute("END");
    _committed = true;
}

} // namespace Database
