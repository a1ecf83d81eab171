/*
 * Answers the screens' questions about rooms, items and files. Rooms come from a shared cache that
 * follows the revision number of `DBHelper`, while items are read from the database at each call.
 * Room and item records pass through `isUnlocked` on their way out, so their `unlocked` flag
 * reflects the player's state at the time of the call and is not kept in the cache. The rest
 * checks the downloaded room art against its file list, reads scene files and formats text and
 * dates.
 */
#include "Services/Database/DataUtils.h"

#include "Services/Downloads/RoomDownloader.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

using engine::FileUtils;

namespace {

// Applied by `getItem` alone. A type without an entry keeps the image that came with the record.
constexpr std::pair<ItemType, const char*> defaultImages[] = {
    {ItemType::Coins, "popup/package/coin_package/161001.png"},
    {ItemType::Chips, "popup/package/chip_package/160001.png"},
    {ItemType::Keys, "popup/package/key_package/163000.png"},
    {ItemType::Power, "popup/package/power_package/162000.png"},
    {ItemType::Tokens, "popup/package/token/166001.png"},
    {ItemType::Treasure, "common/collection.png"},
    {ItemType::Dauber, "common/dauber.png"},
    {ItemType::Frame, "common/avatar.png"},
    {ItemType::Wildcard, "common/wildcard.png"},
};

/// Hands out snapshots, so that its lock is never held while the unlock rule reads the player's state.
class RoomCache final {
public:
    std::shared_ptr<const std::vector<Room>> rooms(bool reload = false) {
        const std::lock_guard lock(_mutex);
        const unsigned revision = DBHelper::getInstance()->roomsRevision();
        // An empty list is never taken as final, so rooms are read again at each call until some
        // are found.
        if (reload || !_rooms || _rooms->empty() || revision != _revision) {
            // Builds a new vector instead of changing the old one, so callers still holding an
            // earlier snapshot are not disturbed.
            _rooms = std::make_shared<const std::vector<Room>>(DBHelper::getInstance()->getAllRooms());
            // Stores the number read before the load. If an update raises it meanwhile, the next
            // call sees a difference and loads again.
            _revision = revision;
        }
        return _rooms;
    }

private:
    std::mutex _mutex;
    std::shared_ptr<const std::vector<Room>> _rooms;
    unsigned _revision = 0;
};

RoomCache& roomCache() {
    static RoomCache cache;
    return cache;
}

bool holds(const Prereq& condition) {
    switch (condition.type) {
    case PrereqType::Level:
        // The value is a minimum: a condition of 10 holds for a player at level 12.
        return UserUtils::getLevel() >= condition.value;
    case PrereqType::Collection:
        return std::ranges::count(UserUtils::getPlayerCompletedCollections(), condition.value) > 0;
    default:
        return false;
    }
}

// Takes the record by value, so the flag is set on a copy and the cached room stays as it was.
template <class Record>
Record withUnlockedFlag(Record record) {
    record.unlocked = DataUtils::isUnlocked(record.prereqs);
    return record;
}

template <class Record>
std::vector<Record> withUnlockedFlags(std::vector<Record> records) {
    for (Record& record : records)
        record.unlocked = DataUtils::isUnlocked(record.prereqs);
    return records;
}

} // namespace

Room DataUtils::getRoom(int roomId) {
    // Keeps the snapshot alive while `found` points into it.
    const auto rooms = roomCache().rooms();
    const auto found = std::ranges::find(*rooms, roomId, &Room::rid);
    // An unknown id gives a default `Room`, without asking the unlock rule.
    return found == rooms->end() ? Room() : withUnlockedFlag(*found);
}

std::vector<Room> DataUtils::getAllRooms() {
    return withUnlockedFlags(*roomCache().rooms());
}

// Forces the load even when the revision has not moved.
void DataUtils::initRoomList() {
    roomCache().rooms(true);
}

Item DataUtils::getItem(int itemId) {
    Item item = db().getItem(itemId);
    for (const auto& [type, image] : defaultImages) {
        if (type == item.itemType)
            item.image = image;
    }
    // An id of 0 marks an item that was not found, which is returned without an unlock check.
    return item.iid == 0 ? item : withUnlockedFlag(item);
}

std::vector<Item> DataUtils::getItemsByType(ItemType type) {
    return withUnlockedFlags(db().getItemByType(type));
}

std::vector<Item> DataUtils::getItemsByTypeForShopAndGift(ItemType type) {
    std::vector<Item> items = getItemsByType(type);
    // An item stays if either use is allowed; it goes only when it can be neither given nor sold.
    std::erase_if(items, [](const Item& item) { return !item.allowGift && !item.shop; });
    return items;
}

bool DataUtils::isUnlocked(const std::vector<Prereq>& conditions) {
    // With no conditions the result is true, so a record without prerequisites is unlocked.
    return std::ranges::all_of(conditions, holds);
}

const std::string& DataUtils::getCCBData(const std::string& name) {
    static std::map<std::string, std::string> files;
    // One lookup both finds the entry and makes room for it. A missing file is remembered as empty
    // and not tried again. References into a `std::map` survive later insertions, so the returned
    // one stays valid.
    const auto [entry, isNew] = files.try_emplace(name);
    if (isNew)
        entry->second = FileUtils::read(name).value_or("");
    return entry->second;
}

void DataUtils::roomImageCheck() {
    engine::log("DataUtils::roomImageCheck");
    for (const int roomId : getDRoomIds()) {
        const std::string folder = roomFolder(roomId);
        if (!checkFilesExistsFromList(folder, folder + "/file_list.txt"))
            RoomDownloader::sharedDownloader()->addRoomToDownload(
                fmt::format("{}/data/respack/itemres/room/{}.zip", Settings::current().gameServer, roomId));
    }
}

std::string DataUtils::roomFolder(int roomId) {
    return fmt::format("{}room/{}", FileUtils::writableFolder(), roomId);
}

bool DataUtils::checkFilesExistsFromList(const std::string& folder, const std::string& listFile) {
    const auto list = JsonReader::parse(FileUtils::readQuietly(listFile).value_or(""));
    // A list that cannot be parsed gives false, which makes `roomImageCheck` queue the pack; a
    // list without elements gives true. The check stops at the first absent file.
    return list && std::ranges::all_of(JsonReader(*list)["file_list"].elements(), [&](JsonReader entry) {
               const auto path = entry.isString() ? FileUtils::pathInside(folder, entry.asString()) : std::nullopt;
               // No download could ever bring such a file, and the pack would be fetched again at every check.
               if (!path)
                   engine::log("DataUtils::checkFilesExistsFromList - skipped the bad entry %s of %s",
                               entry.isString() ? entry.asString() : "that is not text", listFile);
               return !path || isFileExistsInFullPath(*path);
           });
}

bool DataUtils::isFileExists(const std::string& resource) {
    std::ifstream file(FileUtils::fullPath(resource));
    // Peeking at a stream that failed to open also yields end of file, so one test covers both
    // missing and empty.
    return file.peek() != std::ifstream::traits_type::eof();
}

bool DataUtils::isFileExistsInFullPath(const std::string& path) {
    // Only opening counts, so an empty file passes, and the path is used as given.
    return std::ifstream(path).is_open();
}

std::string DataUtils::substringUTF8(const std::string& text, std::size_t bytes, const std::string& suffix) {
    // The suffix is added on top of the limit: "abcdef" with 4 bytes and "..." becomes "abcd...",
    // 7 bytes long.
    return bytes < text.size() ? engine::utf8::prefix(text, bytes) + suffix : text;
}

std::string DataUtils::getUTCDateWithTimeIntervalSince1970(std::int64_t seconds) {
    namespace chrono = std::chrono;
    // Flooring, unlike plain division, puts moments before 1970 on the right day: -1 gives
    // 1969-12-31, and 86400 gives 1970-01-02.
    const chrono::year_month_day date(chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds))));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}
