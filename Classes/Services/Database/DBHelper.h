#pragma once

#include "Services/Model/Records.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Database {

class Connection;

enum class DBType : int { Game = 1, User = 2 };
enum class DBDataType : int { SqlScript = 5 };

} // namespace Database

/// The one way into the game database (the catalogue) and the user database (received Facebook requests). Every
/// operation holds the one lock and has a connection of its own, so it is safe from any thread.
class DBHelper final {
public:
    [[nodiscard]] static DBHelper* getInstance();

    /// "bingo_game.db" or "bingo_user.db" in the "assets" of the data folder.
    [[nodiscard]] static std::string path(Database::DBType database);
    [[nodiscard]] static bool isPathFile(const std::string& path);
    /// These throw `Database::Error`. They never create a file: deploying one is the Java side's job.
    [[nodiscard]] static Database::Connection openDB();
    [[nodiscard]] static Database::Connection openUserDB();

    /// Has the Java side put the packaged game database in place.
    bool initDB();
    /// Keeps the user database, takes it over from its older name, or has it deployed.
    bool initUserDB();
    /// Runs a script of one statement a line; a line that fails is logged and skipped. 1 when it was run, else 0. On
    /// the game database, a line that would reach another file fails.
    int initData(Database::DBType database, Database::DBDataType kind, bool run, const std::string& file);
    int initData(Database::DBDataType kind, bool run, const std::string& file);

    // Each of these is one transaction. On failure it throws `Database::Error` and has changed nothing.
    void updateGameData(int dataVersion, const std::vector<Level>& levels, const std::vector<Room>& rooms,
                        const std::vector<Collection>& collections, const std::vector<Trophy>& trophies,
                        const std::vector<Achievement>& achievements);
    void updateGameItem(int itemVersion, const std::vector<UpdateShopItem>& shop, const std::vector<Item>& items);
    void updateGameItemByType(ItemType type, const std::vector<UpdateShopItem>& shop, const std::vector<Item>& items);
    void updateGameItemForShop(const std::vector<UpdateShopItem>& shop, const std::vector<Item>& items);
    void updateMedVersion(int version);
    bool updateRoomVersion(int roomId, int version);
    /// Replaces all store products and gives 1; an empty list changes nothing and gives 0.
    int insertOrUpdateAppStoreItem(const std::vector<AppStoreItem>& products);

    // These give 1, or -1 on failure.
    int insertFBGiftNotification(const FBGiftNotification& request);
    int deleteFBGiftNotification(const std::string& requestId);
    int insertFBFriend(const FBFriend& fbFriend);

    /// Changes whenever the stored rooms may have, so that a cache of them can tell that it is stale.
    [[nodiscard]] unsigned roomsRevision() const { return _roomsRevision; }

    // Readers never throw: what cannot be read or found is an empty list, 0 or a fresh record.
    [[nodiscard]] DataVersion getDataVersion();

    [[nodiscard]] std::vector<Room> getAllRooms();
    [[nodiscard]] Room getRoom(int roomId);
    [[nodiscard]] std::string getRoomNameByRoomId(int roomId);
    [[nodiscard]] bool isSecretRoom(int roomId);
    [[nodiscard]] std::vector<int> getAllSecretRoomIds();
    [[nodiscard]] std::vector<int> getDRoomIds();
    [[nodiscard]] int getRoomIdByTicketItemId(int itemId);
    [[nodiscard]] int getRoomIdByAvatarId(int itemId);

    [[nodiscard]] Item getItem(int itemId);
    [[nodiscard]] std::vector<Item> getItemByType(ItemType type);
    [[nodiscard]] std::string getShopBannerPath(ItemType type);
    [[nodiscard]] Level getLevel(int level);

    [[nodiscard]] std::vector<Collection> getCollections();
    [[nodiscard]] Collection getCollection(int collectionId);
    [[nodiscard]] std::vector<Item> getCollectionItems(int collectionId);
    [[nodiscard]] int getCollectionIdByRoomId(int roomId);

    [[nodiscard]] std::vector<Achievement> getAchievements();
    [[nodiscard]] Achievement getAchievement(int achievementId);
    /// The step after `level` in that family. A negative type or level matches any.
    [[nodiscard]] Achievement getNextAchievement(int type, int level);
    /// In order of id; an empty list selects every achievement.
    [[nodiscard]] std::vector<Achievement> getUserAchievements(const std::vector<int>& achievementIds);

    [[nodiscard]] std::vector<AppStoreItem> getAppStoreItems();
    [[nodiscard]] std::vector<AppStoreItem> getAppStoreItems(ItemType type);
    [[nodiscard]] AppStoreItem getAppStoreItem(const std::string& productId);
    /// Also true when there are no products at all.
    [[nodiscard]] bool hasOneOrMoreAppStoreItemWithoutPriceInfo();

    /// Newest first, without the friendship tickets.
    [[nodiscard]] std::vector<FBGiftNotification> getFBGiftNotifications(const std::string& ownFbId);
    [[nodiscard]] FBGiftNotification getLatestFBFriendshipTicketNotification(const std::string& ownFbId);
    [[nodiscard]] std::vector<FBFriend> getFBFriends(const std::string& ownFbId);
    [[nodiscard]] FBFriend getFBFriend(const std::string& ownFbId, const std::string& friendFbId);

private:
    using Work = std::function<void(Database::Connection&)>;

    DBHelper() = default;

    void update(const std::string& operation, const Work& work);
    int write(Database::DBType database, const Work& work);
    template <class Query>
    auto read(const Query& query);

    std::mutex _lock;
    std::atomic<unsigned> _roomsRevision = 0;
};
