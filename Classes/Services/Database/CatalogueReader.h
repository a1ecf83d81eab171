#pragma once

#include "Services/Model/Records.h"

#include <variant>

/// Each of these reads the whole records, lists included, that match an SQL condition. The condition is our own text;
/// whatever comes from outside goes in as its one parameter.
namespace Database {

class Connection;

struct Where final {
    std::string condition = "1";
    std::variant<std::monostate, int, std::string> parameter = {};
};

[[nodiscard]] std::vector<Room> readRooms(Connection& db, const Where& where);
[[nodiscard]] std::vector<Item> readItems(Connection& db, const Where& where);
[[nodiscard]] std::vector<Level> readLevels(Connection& db, const Where& where);
[[nodiscard]] std::vector<Collection> readCollections(Connection& db, const Where& where);
[[nodiscard]] std::vector<Achievement> readAchievements(Connection& db, const Where& where);
[[nodiscard]] std::vector<AppStoreItem> readStoreProducts(Connection& db, const Where& where);

/// The first record, or a fresh one.
template <class T>
[[nodiscard]] T first(std::vector<T> records) {
    return records.empty() ? T() : std::move(records.front());
}

} // namespace Database
