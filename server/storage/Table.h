/*
 * Builds the SQL for a record type once, from pairs of column name and member pointer, and then
 * moves values both ways by visiting those pointers. The column order is shared by the member
 * list, the SELECT and the REPLACE, so a position in one is valid in the others.
 */
#pragma once

#include "server/storage/Database.h"

#include <fmt/format.h>

#include <optional>

namespace server {

/// Ties the members of a record to the columns of a table, so that each is named once.
template <typename Record>
class Table final {
public:
    using Member = std::variant<bool Record::*, int Record::*, std::int64_t Record::*, std::string Record::*>;

    // For table "player" with columns id and name this gives "SELECT id, name FROM player WHERE "
    // and "REPLACE INTO player (id, name) VALUES (?, ?)".
    Table(std::string_view name, std::initializer_list<std::pair<std::string_view, Member>> columns) {
        std::vector<std::string_view> names;
        for (const auto& [column, member] : columns) {
            names.push_back(column);
            _members.push_back(member);
        }
        const std::vector<char> slots(names.size(), '?');
        _select = fmt::format("SELECT {} FROM {} WHERE ", fmt::join(names, ", "), name);
        _replace =
            fmt::format("REPLACE INTO {} ({}) VALUES ({})", name, fmt::join(names, ", "), fmt::join(slots, ", "));
    }

    /// The first record that meets the condition.
    [[nodiscard]] std::optional<Record> find(Database& database, const char* condition,
                                             const Database::Values& arguments) const {
        // The condition is pasted into the SQL, so its values must come as placeholders and
        // arguments.
        const auto rows = database.query(_select + condition + " LIMIT 1", arguments);
        if (rows.empty())
            return std::nullopt;
        Record record;
        for (std::size_t column = 0; column < _members.size(); ++column)
            std::visit([&](auto member) { assign(record.*member, rows.front(), column); }, _members[column]);
        return record;
    }

    // Overwrites the row with the same primary key, or adds one.
    void save(Database& database, const Record& record) const {
        Database::Values values;
        for (const Member& column : _members)
            std::visit([&](auto member) { values.emplace_back(record.*member); }, column);
        database.run(_replace, values);
    }

private:
    // Chosen over the template for strings. A NULL here throws, as it was read as a number.
    static void assign(std::string& field, const Database::Row& row, std::size_t column) { field = row.text(column); }

    template <typename Number>
    static void assign(Number& field, const Database::Row& row, std::size_t column) {
        field = static_cast<Number>(row.number(column));
    }

    std::vector<Member> _members;
    std::string _select;
    std::string _replace;
};

} // namespace server
