#pragma once

#include "Services/Database/DBHelper.h"

#include <cstdint>
#include <string>
#include <vector>

/// The catalogue as the screens read it: `DBHelper`, with a cache of the rooms, the unlock rule and default images.
/// Safe from any thread, except `getCCBData` and `roomImageCheck`, which belong to the GL thread.
class DataUtils final {
public:
    DataUtils() = delete;

    [[nodiscard]] static Room getRoom(int roomId);
    /// In display order.
    [[nodiscard]] static std::vector<Room> getAllRooms();
    /// Reloads the room cache.
    static void initRoomList();

    /// With the default image of its type.
    [[nodiscard]] static Item getItem(int itemId);
    [[nodiscard]] static std::vector<Item> getItemsByType(ItemType type);
    [[nodiscard]] static std::vector<Item> getItemsByTypeForShopAndGift(ItemType type);

    /// Conditions other than a level or a completed collection never hold on the client.
    [[nodiscard]] static bool isUnlocked(const std::vector<Prereq>& conditions);

    /// The bytes of a scene file, read once and kept; empty when it is missing.
    [[nodiscard]] static const std::string& getCCBData(const std::string& name);

    /// Queues the art pack of every dynamic room whose files are incomplete.
    static void roomImageCheck();
    /// Where a room's downloaded art lies, without a closing slash.
    [[nodiscard]] static std::string roomFolder(int roomId);
    /// An entry that is not text or that leads outside the folder is logged and passed over.
    [[nodiscard]] static bool checkFilesExistsFromList(const std::string& folder, const std::string& listFile);
    /// Whether the resource exists and is not empty.
    [[nodiscard]] static bool isFileExists(const std::string& resource);
    [[nodiscard]] static bool isFileExistsInFullPath(const std::string& path);

    /// A text longer than `bytes` is cut, between characters, and gets the suffix.
    [[nodiscard]] static std::string substringUTF8(const std::string& text, std::size_t bytes,
                                                   const std::string& suffix);
    /// As "2014-03-01".
    [[nodiscard]] static std::string getUTCDateWithTimeIntervalSince1970(std::int64_t seconds);

    // As in `DBHelper`.
    [[nodiscard]] static std::vector<int> getDRoomIds() { return db().getDRoomIds(); }
    [[nodiscard]] static std::vector<int> getAllSecretRoomIds() { return db().getAllSecretRoomIds(); }
    [[nodiscard]] static bool isSecretRoom(int roomId) { return db().isSecretRoom(roomId); }
    [[nodiscard]] static std::string getRoomNameByRoomId(int roomId) { return db().getRoomNameByRoomId(roomId); }
    [[nodiscard]] static int getRoomIdByAvatarId(int itemId) { return db().getRoomIdByAvatarId(itemId); }
    [[nodiscard]] static int getRoomIdByTicketItemId(int itemId) { return db().getRoomIdByTicketItemId(itemId); }
    [[nodiscard]] static Level getLevel(int level) { return db().getLevel(level); }
    [[nodiscard]] static std::vector<Collection> getCollections() { return db().getCollections(); }
    [[nodiscard]] static Collection getCollection(int collectionId) { return db().getCollection(collectionId); }
    [[nodiscard]] static std::vector<Item> getCollectionItems(int collectionId) {
        return db().getCollectionItems(collectionId);
    }
    [[nodiscard]] static int getCollectionIdByRoomId(int roomId) { return db().getCollectionIdByRoomId(roomId); }
    [[nodiscard]] static std::vector<Achievement> getAchievements() { return db().getAchievements(); }
    [[nodiscard]] static Achievement getAchievement(int achievementId) { return db().getAchievement(achievementId); }
    [[nodiscard]] static Achievement getNextAchievement(int type, int level) {
        return db().getNextAchievement(type, level);
    }
    [[nodiscard]] static std::vector<Achievement> getUserAchievements(const std::vector<int>& ids) {
        return db().getUserAchievements(ids);
    }
    [[nodiscard]] static std::string getShopBannerPath(ItemType type) { return db().getShopBannerPath(type); }
    [[nodiscard]] static std::vector<AppStoreItem> getAppStoreItems() { return db().getAppStoreItems(); }
    [[nodiscard]] static std::vector<AppStoreItem> getAppStoreItems(ItemType type) {
        return db().getAppStoreItems(type);
    }
    [[nodiscard]] static AppStoreItem getAppStoreItem(const std::string& productId) {
        return db().getAppStoreItem(productId);
    }
    [[nodiscard]] static bool hasOneOrMoreAppStoreItemWithoutPriceInfo() {
        return db().hasOneOrMoreAppStoreItemWithoutPriceInfo();
    }
    static int insertOrUpdateAppStoreItem(const std::vector<AppStoreItem>& products) {
        return db().insertOrUpdateAppStoreItem(products);
    }
    static int insertFBGiftNotification(const FBGiftNotification& request) {
        return db().insertFBGiftNotification(request);
    }
    static int deleteFBGiftNotification(const std::string& requestId) {
        return db().deleteFBGiftNotification(requestId);
    }
    [[nodiscard]] static std::vector<FBGiftNotification> getFBGiftNotifications(const std::string& ownFbId) {
        return db().getFBGiftNotifications(ownFbId);
    }
    [[nodiscard]] static FBGiftNotification getLatestFBFriendshipTicketNotification(const std::string& ownFbId) {
        return db().getLatestFBFriendshipTicketNotification(ownFbId);
    }
    static bool initDB() { return db().initDB(); }
    static bool initUserDB() { return db().initUserDB(); }

private:
    static DBHelper& db() { return *DBHelper::getInstance(); }
};
