/*
 * Answers lookups on the stored catalogue and the received requests. A getter builds a query, a
 * callable that takes a connection, and hands it to `read`, which runs it under the lock on a
 * connection opened for that call. Getters of a single value take the first entry of the resulting
 * list. A failed read yields an empty list, so callers cannot tell it from a search that found
 * nothing.
 */
#include "Services/Database/DBHelper.h"

#include "Services/Database/CatalogueReader.h"
#include "Services/Database/Connection.h"

#include <fmt/format.h>

using namespace Database;

namespace {

/// A query for the first column of every row.
template <class T, class... Values>
auto column(std::string_view sql, Values... values) {
    // The values are captured by copy, so the query stays valid after this function's parameters
    // are gone. They are bound only when `read` calls it.
    return [=](Connection& db) { return db.column<T>(sql, values...); };
}

/// A query for whole records.
template <class Record>
auto records(std::vector<Record> (*reader)(Connection&, const Where&), Where where = {}) {
    return [reader, where = std::move(where)](Connection& db) { return reader(db, where); };
}

/// A query for a player's received requests, newest first: the friendship tickets, or all the others.
auto requests(const std::string& ownFbId, bool tickets) {
    return [=](Connection& db) {
        // The requests are in the user database and the item types in the game database, so one
        // SELECT needs both. Attaching on each call causes no name clash because `read` opens a
        // fresh connection, and it works only because that connection is not confined.
        db.prepare("ATTACH DATABASE ? AS bingo_user_db").run(DBHelper::path(DBType::User));
        // IS gives 0 or 1 even for NULL, where = would give NULL and lose the row. A request whose
        // item is not in the catalogue has a NULL item_type from the LEFT JOIN: the bracket is 0,
        // which equals `tickets` when that is false, so it is listed among the others. Equal times
        // fall back to rowid, the higher one first.
        return db.records<FBGiftNotification>(
            "SELECT fb_id, fb_req_id, from_pid, from_fbid, from_fbname, item_id, type, create_time "
            "FROM bingo_user_db.fb_gift_notification request LEFT JOIN main.item ON item_id = iid "
            "WHERE fb_id = ? AND (type IS ? AND item_type IS ?) = ? ORDER BY create_time DESC, request.rowid DESC",
            [](FBGiftNotification& n) {
                return std::tie(n.fbId, n.fbReqId, n.fromPid, n.fromFbId, n.fromFbName, n.itemId, n.type, n.createTime);
            },
            ownFbId, FB_APPREQUEST_TYPE::Gift, ItemType::FriendshipTicket, tickets);
    };
}

// Used by `getAchievements` and `getAchievement`; the other two achievement getters return
// `topLevel` as the reader filled it.
std::vector<Achievement> withoutTopLevels(std::vector<Achievement> achievements) {
    for (Achievement& achievement : achievements)
        achievement.topLevel = 0;
    return achievements;
}

} // namespace

// The connection closes on return, so a query's result must own its data. A query must not call
// another getter of this class either, since that would take the same lock twice. Only `Error` is
// turned into an empty result; other exceptions pass through.
template <class Query>
auto DBHelper::read(const Query& query) {
    const std::lock_guard lock(_lock);
    try {
        Connection db = openDB();
        return query(db);
    } catch (const Error&) {
        return std::invoke_result_t<Query, Connection&>();
    }
}

DataVersion DBHelper::getDataVersion() {
    return first(read([](Connection& db) {
        return db.records<DataVersion>(
            "SELECT srv_ver, med_ver, i18n_ver, data_ver, item_ver FROM version LIMIT 1",
            [](DataVersion& v) { return std::tie(v.srvVer, v.medVer, v.i18nVer, v.dataVer, v.itemVer); });
    }));
}

std::vector<Room> DBHelper::getAllRooms() {
    return read(records(readRooms));
}

Room DBHelper::getRoom(int roomId) {
    return first(read(records(readRooms, {"rid = ?", roomId})));
}

std::string DBHelper::getRoomNameByRoomId(int roomId) {
    return first(read(column<std::string>("SELECT name FROM room WHERE rid = ?", roomId)));
}

bool DBHelper::isSecretRoom(int roomId) {
    return !read(column<int>("SELECT rid FROM room_unlock WHERE rid = ?", roomId)).empty();
}

std::vector<int> DBHelper::getAllSecretRoomIds() {
    // DISTINCT, because a room with several unlock rows would otherwise be listed once for each.
    return read(column<int>("SELECT DISTINCT rid FROM room JOIN room_unlock USING (rid) ORDER BY rid"));
}

std::vector<int> DBHelper::getDRoomIds() {
    return read(column<int>("SELECT rid FROM room WHERE isDynamic = 1"));
}

int DBHelper::getRoomIdByTicketItemId(int itemId) {
    return first(read(
        column<int>("SELECT rid FROM room_unlock WHERE prereq_type = ? AND value = ?", PrereqType::Ticket, itemId)));
}

int DBHelper::getRoomIdByAvatarId(int itemId) {
    return first(
        read(column<int>("SELECT rid FROM collection_reward JOIN collection USING (cid) WHERE item_id = ?", itemId)));
}

Item DBHelper::getItem(int itemId) {
    return first(read(records(readItems, {"iid = ?", itemId})));
}

std::vector<Item> DBHelper::getItemByType(ItemType type) {
    return read(records(readItems, {"item_type = ?", static_cast<int>(type)}));
}

std::string DBHelper::getShopBannerPath(ItemType type) {
    return first(read(column<std::string>("SELECT banner FROM shop_item_banner WHERE item_type = ?", type)));
}

Level DBHelper::getLevel(int level) {
    return first(read(records(readLevels, {"lvl = ?", level})));
}

std::vector<Collection> DBHelper::getCollections() {
    return read(records(readCollections));
}

Collection DBHelper::getCollection(int collectionId) {
    return first(read(records(readCollections, {"cid = ?", collectionId})));
}

std::vector<Item> DBHelper::getCollectionItems(int collectionId) {
    // Both steps share one connection. `column` has collected all the ids before the first
    // `readItems` starts, and calling `getItem` instead would lock again.
    return read([collectionId](Connection& db) {
        std::vector<Item> treasures;
        for (const int iid : db.column<int>(
                 "SELECT iid FROM collection JOIN item ON room_id = rid WHERE cid = ? AND item_type = ? ORDER BY iid",
                 collectionId, ItemType::Treasure))
            treasures.push_back(first(readItems(db, {"iid = ?", iid})));
        return treasures;
    });
}

int DBHelper::getCollectionIdByRoomId(int roomId) {
    return first(read(column<int>("SELECT cid FROM collection WHERE rid = ?", roomId)));
}

std::vector<Achievement> DBHelper::getAchievements() {
    return withoutTopLevels(read(records(readAchievements)));
}

Achievement DBHelper::getAchievement(int achievementId) {
    return first(withoutTopLevels(read(records(readAchievements, {"aid = ?", achievementId}))));
}

Achievement DBHelper::getNextAchievement(int type, int level) {
    Where where;
    // Each clause is appended to the default condition, so leaving one out widens the search. With
    // type 2 and level 3 the added text is " AND type = 2 AND level = 3 + 1", which selects level
    // 4.
    if (type >= 0)
        where.condition += fmt::format(" AND type = {}", type);
    if (level >= 0)
        where.condition += fmt::format(" AND level = {} + 1", level);
    return first(read(records(readAchievements, where)));
}

std::vector<Achievement> DBHelper::getUserAchievements(const std::vector<int>& achievementIds) {
    Where where;
    // The ids are integers, so they can go into the text directly: 3 and 7 give "aid IN (3,7)". An
    // empty list keeps the default condition, as an empty IN would match nothing.
    if (!achievementIds.empty())
        where.condition = fmt::format("aid IN ({})", fmt::join(achievementIds, ","));
    return read(records(readAchievements, where));
}

std::vector<AppStoreItem> DBHelper::getAppStoreItems() {
    return read(records(readStoreProducts));
}

std::vector<AppStoreItem> DBHelper::getAppStoreItems(ItemType type) {
    if (type != ItemType::SpecialOffers)
        return read(records(readStoreProducts, {"item_type = ?", static_cast<int>(type)}));
    // BETWEEN includes both ends, so this relies on the numeric order of the `ItemType` values: a
    // type numbered between these two is listed as well.
    return read(
        records(readStoreProducts, {fmt::format("item_type BETWEEN {} AND {}", static_cast<int>(ItemType::Wildcard),
                                                static_cast<int>(ItemType::ComboPackage))}));
}

AppStoreItem DBHelper::getAppStoreItem(const std::string& productId) {
    return first(read(records(readStoreProducts, {"pid = ?", productId})));
}

bool DBHelper::hasOneOrMoreAppStoreItemWithoutPriceInfo() {
    // `total` counts the empty prices. Three products with one empty price give 1, so the query
    // yields 0 and the answer is true. No products, or a failed read, also end in 0 and so in
    // true. A NULL price is ignored by `total` and counts as priced.
    const int allPriced =
        first(read(column<int>("SELECT count(*) > 0 AND total(price = '') = 0 FROM app_store_shop_item")));
    return allPriced == 0;
}

std::vector<FBGiftNotification> DBHelper::getFBGiftNotifications(const std::string& ownFbId) {
    return read(requests(ownFbId, false));
}

FBGiftNotification DBHelper::getLatestFBFriendshipTicketNotification(const std::string& ownFbId) {
    return first(read(requests(ownFbId, true)));
}

std::vector<FBFriend> DBHelper::getFBFriends(const std::string& ownFbId) {
    return read([&ownFbId](Connection& db) {
        return db.records<FBFriend>(
            "SELECT fb_id, fd_fbid, fd_fbname FROM fb_friend WHERE fb_id = ? ORDER BY create_time DESC, rowid DESC",
            [](FBFriend& f) { return std::tie(f.fbId, f.friendFbId, f.friendName); }, ownFbId);
    });
}

FBFriend DBHelper::getFBFriend(const std::string& ownFbId, const std::string& friendFbId) {
    // The list is newest first and erasing keeps that order, so the newest entry wins if a friend
    // is stored twice.
    std::vector<FBFriend> friends = getFBFriends(ownFbId);
    std::erase_if(friends, [&friendFbId](const FBFriend& entry) { return entry.friendFbId != friendFbId; });
    return first(std::move(friends));
}
