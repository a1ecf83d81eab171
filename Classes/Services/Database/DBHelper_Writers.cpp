/*
 * Writes catalogue data and player records to the databases. The catalogue updates go through
 * `update`, which takes the lock, opens a connection and runs the caller's writes inside one
 * transaction, so data and version number are committed together. Gift notifications and friends
 * go through `write` instead, which is told which database to use and whose int is returned.
 * Updates that touch rooms raise `_roomsRevision` once the commit has succeeded, and the room
 * cache in `DataUtils` compares that number to know when to reload.
 */
#include "Services/Database/DBHelper.h"

#include "Services/Database/CatalogueWriter.h"
#include "Services/Database/Connection.h"
#include "engine/core/Clock.h"

using namespace Database;

namespace {

// The scope that `updateGameItemForShop` passes to `writeItems`. Treasure, Dauber and Frame are
// not in it.
constexpr ItemType shopTypes[] = {ItemType::Coins,
                                  ItemType::Chips,
                                  ItemType::Keys,
                                  ItemType::Power,
                                  ItemType::Tokens,
                                  ItemType::Wildcard,
                                  ItemType::RewardMultiplier,
                                  ItemType::UnlimitedCard,
                                  ItemType::ComboPackage};

// Replaces the message of a failed open with the caller's own. An exception that is not an `Error`
// passes through unchanged.
Connection openOrThrow(const std::string& failure) {
    try {
        return DBHelper::openDB();
    } catch (const Error&) {
        throw Error(failure);
    }
}

} // namespace

// An `Error` saying "disk full" during "updateMedVersion" leaves as "Error in updateMedVersion -
// disk full". The open stands outside the `try` because its message already has the prefix.
void DBHelper::update(const std::string& operation, const Work& work) {
    const std::string prefix = "Error in " + operation + " - ";
    const std::lock_guard lock(_lock);
    Connection db = openOrThrow(prefix + "Cannot open database");
    try {
        Transaction transaction(db);
        work(db);
        // Reached only when `work` returned normally; an exception from it skips the commit.
        transaction.commit();
    } catch (const Error& error) {
        throw Error(prefix + error.what());
    } catch (const std::exception&) {
        throw Error(prefix + "Unknown Error");
    }
}

void DBHelper::updateGameData(int dataVersion, const std::vector<Level>& levels, const std::vector<Room>& rooms,
                              const std::vector<Collection>& collections, const std::vector<Trophy>& /*trophies*/,
                              const std::vector<Achievement>& achievements) {
    update("updateGameData", [&](Connection& db) {
        writeLevels(db, levels);
        writeRooms(db, rooms);
        writeCollections(db, collections);
        writeAchievements(db, achievements);
        // The version goes into the same transaction as the lists, so it cannot be stored without
        // them.
        writeDataVersion(db, dataVersion);
    });
    ++_roomsRevision;
}

void DBHelper::updateGameItem(int itemVersion, const std::vector<UpdateShopItem>& shop,
                              const std::vector<Item>& items) {
    update("updateGameItem", [&](Connection& db) {
        writeItems(db, {}, shop, items);
        writeItemVersion(db, itemVersion);
    });
}

void DBHelper::updateGameItemByType(ItemType type, const std::vector<UpdateShopItem>& shop,
                                    const std::vector<Item>& items) {
    // The span points at the parameter `type`, which is valid because `update` runs the work
    // before it returns. No item version is written here, unlike in `updateGameItem`.
    update("updateGameItemByType", [&](Connection& db) { writeItems(db, {&type, 1}, shop, items); });
}

void DBHelper::updateGameItemForShop(const std::vector<UpdateShopItem>& shop, const std::vector<Item>& items) {
    update("updateGameItemForShop", [&](Connection& db) { writeItems(db, shopTypes, shop, items); });
}

void DBHelper::updateMedVersion(int version) {
    update("updateMedVersion", [&](Connection& db) { writeMediaVersion(db, version); });
}

// The result is true whenever the method returns; a failure arrives as an exception.
bool DBHelper::updateRoomVersion(int roomId, int version) {
    update("updateRoomVersion", [&](Connection& db) { writeRoomVersion(db, roomId, version); });
    ++_roomsRevision;
    return true;
}

// Returns 0 for an empty list, before any lock or connection is taken, and 1 after the commit,
// whatever the number of products.
int DBHelper::insertOrUpdateAppStoreItem(const std::vector<AppStoreItem>& products) {
    if (products.empty())
        return 0;
    const std::lock_guard lock(_lock);
    Connection db = openOrThrow("Error in insertOrUpdateAppStoreItem");
    Transaction transaction(db);
    writeStoreProducts(db, products);
    transaction.commit();
    return 1;
}

int DBHelper::insertFBGiftNotification(const FBGiftNotification& request) {
    return write(DBType::User, [&](Connection& db) {
        // REPLACE removes a row that clashes on a unique key before inserting, so `create_time` is
        // then that of the latest write.
        db.prepare("REPLACE INTO fb_gift_notification (fb_id, fb_req_id, from_pid, from_fbid, from_fbname, item_id, "
                   "type, create_time) VALUES (?,?,?,?,?,?,?,?)")
            .run(request.fbId, request.fbReqId, request.fromPid, request.fromFbId, request.fromFbName, request.itemId,
                 request.type, engine::Clock::nowSeconds());
    });
}

int DBHelper::deleteFBGiftNotification(const std::string& requestId) {
    return write(DBType::User, [&](Connection& db) {
        db.prepare("DELETE FROM fb_gift_notification WHERE fb_req_id = ?").run(requestId);
    });
}

int DBHelper::insertFBFriend(const FBFriend& fbFriend) {
    return write(DBType::Game, [&](Connection& db) {
        // A plain INSERT, so a clash on a unique key is an error here.
        db.prepare("INSERT INTO fb_friend (fb_id, fd_fbid, fd_fbname, create_time) VALUES (?,?,?,?)")
            .run(fbFriend.fbId, fbFriend.friendFbId, fbFriend.friendName, engine::Clock::nowSeconds());
    });
}
