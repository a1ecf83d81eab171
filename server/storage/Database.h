#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The server's SQLite file. Throws `std::runtime_error` on any failure. For one thread at a time.
class Database final {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::vector<Value>;

    /// NULL reads as the number 0.
    struct Row final {
        [[nodiscard]] std::int64_t number(std::size_t column) const { return std::get<std::int64_t>(values[column]); }
        [[nodiscard]] int integer(std::size_t column) const { return static_cast<int>(number(column)); }
        [[nodiscard]] const std::string& text(std::size_t column) const {
            return std::get<std::string>(values[column]);
        }

        Values values;
    };

    /// Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    [[nodiscard]] std::vector<Row> query(const std::string& sql, const Values& arguments = {});
    /// The first column of the first row; 0 when there is no row.
    [[nodiscard]] std::int64_t number(const std::string& sql, const Values& arguments = {});
    [[nodiscard]] int integer(const std::string& sql, const Values& arguments = {});
    /// Gives the number of rows changed.
    int run(const std::string& sql, const Values& arguments = {});

    /// Keeps all that `work` writes or, when it throws, none of it.
    void transaction(const std::function<void()>& work);

private:
    struct Closer final {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    [[nodiscard]] sqlite3_stmt* prepare(const std::string& sql);
    void check(int result, int expected) const;

    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

} // namespace server
