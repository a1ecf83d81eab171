/*
 * Runs SQL on one SQLite connection, which the constructor opens and gives its tables. Reads and
 * writes alike come down to query, which takes a compiled statement from the cache, binds the
 * arguments, and copies out the rows while it steps. Unexpected results throw through check, which
 * reads the connection's latest message and so must directly follow the call it judges.
 */
#include "server/storage/Database.h"

#include "server/storage/Schema.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

constexpr int BusyMilliseconds = 5000;

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, since the cached statement outlives the
    // caller's arguments.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.values.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.values.emplace_back(sqlite3_column_int64(statement, column));
        }
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements are open. They are declared after the connection
    // and so are destroyed first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, as a failed open still gives a handle, which the message and the
    // closing need.
    _connection.reset(connection);
    check(opened, SQLITE_OK);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    check(sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr), SQLITE_OK);
}

std::vector<Database::Row> Database::query(const std::string& sql, const Values& arguments) {
    sqlite3_stmt* statement = prepare(sql);
    // Resets on every way out, so that the cached statement can be bound again. Bindings survive a
    // reset, so pass a value for each placeholder.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(statement, sqlite3_reset);
    for (int index = 0; const Value& argument : arguments)
        check(bindValue(statement, ++index, argument), SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(currentRow(statement));
    check(result, SQLITE_DONE);
    return rows;
}

std::int64_t Database::number(const std::string& sql, const Values& arguments) {
    const auto rows = query(sql, arguments);
    return rows.empty() ? 0 : rows.front().number(0);
}

int Database::integer(const std::string& sql, const Values& arguments) {
    return static_cast<int>(number(sql, arguments));
}

int Database::run(const std::string& sql, const Values& arguments) {
    (void)query(sql, arguments);
    return sqlite3_changes(_connection.get());
}

void Database::transaction(const std::function<void()>& work) {
    // Takes the write lock before any reading. A nested call throws here, outside its own try, and
    // the outer one rolls back.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Unchecked, because after some errors SQLite has already rolled back.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
    // A failed prepare leaves an empty entry, which the next call tries to fill. Values belong in
    // the arguments, as each distinct text stays cached.
    auto& cached = _statements[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        cached.reset(statement);
    }
    return cached.get();
}

void Database::check(int result, int expected) const {
    if (result != expected)
        throw std::runtime_error(fmt::format("Database error: {}", sqlite3_errmsg(_connection.get())));
}

} // namespace server
