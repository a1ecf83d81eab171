#pragma once

#include "Services/Model/Records.h"
#include "Services/Server/JsonReader.h"

#include <map>
#include <string>
#include <vector>

/// Turns the server's catalogue lists into records and stores them.
class UpdateUtils final {
public:
    UpdateUtils() = delete;

    // A missing list counts as an empty one. On false, nothing stored has changed.
    static bool updateGameData(int dataVersion, JsonReader levels, JsonReader rooms, JsonReader collections,
                               JsonReader trophies, JsonReader achievements);
    static bool updateGameItem(int itemVersion, JsonReader shopItems, JsonReader items);
    static bool updateGameItemByType(ItemType type, JsonReader shopItems, JsonReader items);
    static bool updateGameItemForShop(JsonReader shopItems, JsonReader items);
    static bool updateMedVersion(int version);
    static bool updateRoomVersion(int roomId, int version);

    [[nodiscard]] static DataVersion getDataVersion();
    [[nodiscard]] static std::string getAppVersion();
    [[nodiscard]] static std::string getClientVersion() { return getAppVersion(); }

    // Unlike other replies, the catalogue is read strictly: half of one would be stored as if it were whole. These
    // throw `std::runtime_error` at the first member of a wrong type.
    [[nodiscard]] static std::vector<Level> parseJsonLevels(JsonReader list);
    [[nodiscard]] static std::vector<Room> parseJsonRooms(JsonReader list);
    [[nodiscard]] static std::vector<Collection> parseJsonCollections(JsonReader list);
    [[nodiscard]] static std::vector<Trophy> parseJsonTrophies(JsonReader list);
    [[nodiscard]] static std::vector<Achievement> parseJsonAchievements(JsonReader list);
    [[nodiscard]] static std::vector<Item> parseJsonItems(JsonReader list);
    [[nodiscard]] static std::vector<UpdateShopItem> parseJsonShopItems(JsonReader list);
    [[nodiscard]] static std::vector<Prereq> getPrereqs(JsonReader conditions);
    [[nodiscard]] static std::map<int, int> getChips(JsonReader prices);
    [[nodiscard]] static std::vector<AutoDaubCost> getAutoDaub(JsonReader costs, JsonReader discounts);
};
