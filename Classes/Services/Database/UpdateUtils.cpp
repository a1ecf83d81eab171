/*
 * Joins the parsers to the database writers and turns their exceptions into a bool. Each update
 * parses its JSON lists first and then hands the records to the `DBHelper` method of the same
 * name, so a malformed list ends the update before the database is opened.
 */
#include "Services/Database/UpdateUtils.h"

#include "Services/Database/DBHelper.h"
#include "Services/PlayerState/Utils.h"
#include "engine/core/Log.h"

namespace {

// Fetches the helper inside the `try`, so a standard exception raised there also becomes false.
// The reason for a failure is dropped without a log line.
template <class Update>
bool attempt(const Update& update) {
    try {
        update(*DBHelper::getInstance());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool UpdateUtils::updateGameData(int dataVersion, JsonReader levels, JsonReader rooms, JsonReader collections,
                                 JsonReader trophies, JsonReader achievements) {
    return attempt([&](DBHelper& db) {
        db.updateGameData(dataVersion, parseJsonLevels(levels), parseJsonRooms(rooms),
                          parseJsonCollections(collections), parseJsonTrophies(trophies),
                          parseJsonAchievements(achievements));
    });
}

bool UpdateUtils::updateGameItem(int itemVersion, JsonReader shopItems, JsonReader items) {
    try {
        // Items are parsed before the shop list, so if both are malformed, the logged message
        // names the items. This method has its own `try` in order to log that message.
        const std::vector<Item> parsed = parseJsonItems(items);
        DBHelper::getInstance()->updateGameItem(itemVersion, parseJsonShopItems(shopItems), parsed);
        return true;
    } catch (const std::exception& error) {
        engine::log("Error in updateGameItem: %s", error.what());
        return false;
    }
}

bool UpdateUtils::updateGameItemByType(ItemType type, JsonReader shopItems, JsonReader items) {
    return attempt(
        [&](DBHelper& db) { db.updateGameItemByType(type, parseJsonShopItems(shopItems), parseJsonItems(items)); });
}

bool UpdateUtils::updateGameItemForShop(JsonReader shopItems, JsonReader items) {
    return attempt(
        [&](DBHelper& db) { db.updateGameItemForShop(parseJsonShopItems(shopItems), parseJsonItems(items)); });
}

bool UpdateUtils::updateMedVersion(int version) {
    return attempt([&](DBHelper& db) { db.updateMedVersion(version); });
}

bool UpdateUtils::updateRoomVersion(int roomId, int version) {
    // Success here means that nothing was thrown; the bool returned by the helper is not used.
    return attempt([&](DBHelper& db) { db.updateRoomVersion(roomId, version); });
}

DataVersion UpdateUtils::getDataVersion() {
    return DBHelper::getInstance()->getDataVersion();
}

std::string UpdateUtils::getAppVersion() {
    return MobileGame::Utils::getAppVersion();
}
