#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Database {

class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A prepared statement. Values only ever reach SQL as its parameters.
class Statement final {
public:
    Statement(sqlite3* database, std::string_view sql);

    /// Starts it afresh with these parameters, which are copied.
    template <class... Values>
    void bind(const Values&... values) {
        reset();
        [[maybe_unused]] int index = 0;
        (bindAt(++index, values), ...);
    }

    /// True while there is a row.
    bool step();

    /// Reads the row's columns, from the first on. NULL reads as zero or the empty text.
    template <class... Fields>
    void read(Fields&... fields) const {
        int column = 0;
        (readAt(column++, fields), ...);
    }

    /// Runs a statement that gives no rows; returns how many it changed.
    template <class... Values>
    int run(const Values&... values) {
        bind(values...);
        step();
        return changes();
    }

private:
    template <class T>
    void bindAt(int index, const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            bindDouble(index, value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            bindInt(index, static_cast<std::int64_t>(value));
        else
            bindString(index, value);
    }

    template <class T>
    void readAt(int column, T& field) const {
        if constexpr (std::is_floating_point_v<T>)
            field = static_cast<T>(getDouble(column));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            field = static_cast<T>(getInt(column));
        else
            field = getString(column);
    }

    void reset();
    void bindInt(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindString(int index, const std::string& value);
    [[nodiscard]] int getInt(int column) const;
    [[nodiscard]] double getDouble(int column) const;
    [[nodiscard]] std::string getString(int column) const;
    [[nodiscard]] int changes() const;

    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// An open SQLite file, for one thread. Every failure is an `Error`.
class Connection final {
public:
    /// The file must exist.
    explicit Connection(const std::string& path);

    /// Runs SQL that takes no parameters, and discards its rows.
    void execute(const std::string& sql);
    /// From now on refuses whatever would reach a file but this one: attaching, detaching, VACUUM, loading an
    /// extension or handing SQLite a pointer, a statement on another database ("temp" too), and moving the folder of
    /// temporary files. What concerns this file's own schema and rows all runs. For SQL from outside.
    void confine();
    /// Prepared once for the life of the connection.
    [[nodiscard]] Statement& prepare(std::string_view sql);

    /// One record for each row. `fields` gives a tuple of references to where the columns go, as `std::tie` does.
    template <class Record, class Fields, class... Values>
    [[nodiscard]] std::vector<Record> records(std::string_view sql, const Fields& fields, const Values&... values) {
        Statement& statement = prepare(sql);
        statement.bind(values...);
        std::vector<Record> rows;
        while (statement.step())
            std::apply([&statement](auto&... targets) { statement.read(targets...); }, fields(rows.emplace_back()));
        return rows;
    }

    /// The first column of every row.
    template <class T, class... Values>
    [[nodiscard]] std::vector<T> column(std::string_view sql, const Values&... values) {
        return records<T>(
            sql, [](T& value) { return std::tie(value); }, values...);
    }

private:
    // In this order, so that the statements are finalised before the file is closed.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::map<std::string, Statement, std::less<>> _statements;
};

/// Rolls back unless `commit` succeeded.
class Transaction final {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& _connection;
    bool _committed = false;
};

} // namespace Database
