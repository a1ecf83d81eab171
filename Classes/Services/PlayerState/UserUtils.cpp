/*
 * Keeps the player's flags, gift limits and rating-prompt counters on the device. Single values go
 * through Keys, while secret rooms, downloaded files and gift records go through UserData under
 * keys built by the small helpers at the top. Gift records are filed under the player's own
 * Facebook id, so each account has its own. Methods that read a list or counter and write it back
 * hold a Batch across both steps, because callers may be on different threads.
 */
#include "Services/PlayerState/UserUtils.h"

#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserData.h"
#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace {

using Batch = engine::KeyValueStore::Batch;

constexpr std::int64_t upsellPause = 10800;
constexpr int sessionsBeforeRatePrompt = 4;

MobileGame::UserData& userData() {
    return *MobileGame::UserData::getInstance();
}

std::string dateOf(std::int64_t time) {
    return DataUtils::getUTCDateWithTimeIntervalSince1970(time);
}

std::string secretRoomKey(int roomId) {
    return Keys::unlockedSecretRoomPrefix + std::to_string(roomId);
}

// Only the file name counts, not its directory: room 7 with "a/b/c.png" gives "7_c.png". A path
// without a slash is used whole, because npos + 1 wraps to 0.
std::string downloadedFileItem(int roomId, const std::string& path) {
    return std::to_string(roomId) + '_' + path.substr(path.rfind('/') + 1);
}

std::string giftDateItem(ItemType type) {
    return std::to_string(static_cast<int>(type));
}

std::vector<std::string> friendsIn(const char* list) {
    return userData().getDictionaryStringArray(list, UserUtils::getFacebookId());
}

void addFriendTo(const char* list, const std::string& friendId) {
    // Held from the read to the write; otherwise two threads adding at once could each write back
    // a list without the other's friend. Duplicates are not filtered out.
    const Batch batch;
    std::vector<std::string> friends = friendsIn(list);
    friends.push_back(friendId);
    userData().setDictionaryStringArray(list, UserUtils::getFacebookId(), friends);
}

} // namespace

std::string UserUtils::getFacebookId() {
    return getFBLoginFlag() ? Keys::fbId.getOr(failedText) : std::string();
}

std::string UserUtils::getNotificationToken() {
    const std::string token = Keys::notificationToken.getOr(failedText);
    // An empty token becomes noNotificationToken, while the fallback failedText passes through
    // unchanged.
    return token.empty() ? noNotificationToken : token;
}

bool UserUtils::isUnlockedSecretRoomId(int roomId) {
    return userData().getBool(secretRoomKey(roomId));
}

// A locked room has no entry at all: locking removes the key instead of storing false.
void UserUtils::setUnlockedSecretRoomId(int roomId, bool unlocked) {
    if (unlocked)
        userData().setBool(secretRoomKey(roomId), true);
    else
        userData().remove(secretRoomKey(roomId));
}

void UserUtils::setTournamentReward(ItemType type, int itemId, int amount) {
    Keys::tournamentReward.set({static_cast<int>(type), itemId, amount});
}

void UserUtils::setServerTimeDiff(std::int64_t serverTime) {
    // Positive when the device clock is ahead: local 1060 against server 1000 stores 60.
    Keys::serverTimeDiff.set(static_cast<int>(engine::Clock::nowSeconds() - serverTime));
}

bool UserUtils::getUpsellFlag() {
    // True until the first setUpsellTime, then false for the length of the pause. With 1000
    // stored, 11800 still gives false and 11801 gives true. The sum is 64-bit because upsellPause
    // is.
    return !Keys::upsellTime.exists() || Keys::upsellTime.get() + upsellPause < engine::Clock::nowSeconds();
}

void UserUtils::setUpsellTime() {
    Keys::upsellTime.set(static_cast<int>(engine::Clock::nowSeconds()));
}

std::vector<ItemType> UserUtils::getPromoProductType() {
    std::vector<ItemType> types;
    for (const int number : Keys::promoProductType.get())
        types.push_back(ItemType{number});
    return types;
}

void UserUtils::setPromoProductType(const std::vector<ItemType>& types) {
    std::vector<int> numbers;
    for (const ItemType type : types)
        numbers.push_back(static_cast<int>(type));
    Keys::promoProductType.set(numbers);
}

void UserUtils::updateGiftRequestTs(int serverTime) {
    const Batch batch;
    // Compares day numbers, not elapsed time: lists cleared on day 100 survive all of day 101 and
    // go on day 102. Returning early leaves the timestamp alone, so the days count from the last
    // clearing and not from the last call.
    if (Keys::giftRequestTs.exists() &&
        serverTime / engine::Clock::secondsPerDay - Keys::giftRequestTs.get() / engine::Clock::secondsPerDay <= 1)
        return;
    for (const char* list : {Keys::sendGiftFbIds, Keys::sendGiftRequestFbIds})
        userData().removeDictionaryItem(list, getFacebookId());
    Keys::giftRequestTs.set(serverTime);
}

std::vector<std::string> UserUtils::getSendGiftFbIds() {
    return friendsIn(Keys::sendGiftFbIds);
}

void UserUtils::addSendGiftFbid(const std::string& friendId) {
    addFriendTo(Keys::sendGiftFbIds, friendId);
}

std::vector<std::string> UserUtils::getSendReqFbIds() {
    return friendsIn(Keys::sendGiftRequestFbIds);
}

void UserUtils::addSendReqFbid(const std::string& friendId) {
    addFriendTo(Keys::sendGiftRequestFbIds, friendId);
}

bool UserUtils::canSendGift(ItemType type) {
    const std::string ownId = getFacebookId();
    // Comes before the ticket exception below, so without a Facebook login not even friendship
    // tickets can be sent.
    if (ownId.empty())
        return false;
    const std::string lastSent = userData().getDictionaryItem(Keys::sendGiftPrefix + ownId, giftDateItem(type));
    // The stored value is a date text, so a gift sent at 23:59 UTC may be sent again a minute
    // later. Both this date and the one setSendGiftDate writes come from the device clock.
    return type == ItemType::FriendshipTicket || lastSent != dateOf(engine::Clock::nowSeconds());
}

void UserUtils::setSendGiftDate(ItemType type) {
    if (const std::string ownId = getFacebookId(); !ownId.empty())
        userData().setDictionaryItem(Keys::sendGiftPrefix + ownId, giftDateItem(type),
                                     dateOf(engine::Clock::nowSeconds()));
}

void UserUtils::addLoginDate(int time) {
    const Batch batch;
    if (!isLoginCountStart())
        return;
    // Stored before the rating check, so the last login stays current even after the player has
    // rated.
    Keys::loginLastTs.set(time);
    if (checkLoginRate())
        return;

    std::vector<std::string> dates = Keys::loginDates.get();
    const auto listed = [&dates](const std::string& date) { return std::ranges::find(dates, date) != dates.end(); };
    // The list holds a run of consecutive days. Monday then Tuesday gives both; a login on
    // Thursday finds no Wednesday, clears the list and starts again with Thursday. A second login
    // on the first day of a run clears the list too, but the day is added back below.
    if (!listed(dateOf(time - engine::Clock::secondsPerDay)))
        dates.clear();
    const std::string today = dateOf(time);
    if (!listed(today) && (dates.empty() || Keys::loginDateRateCancel.get() != today))
        dates.push_back(today);
    Keys::loginDates.set(dates);
}

void UserUtils::addLoginSession() {
    const Batch batch;
    if (!checkLoginRate())
        Keys::loginSession.set(Keys::loginSession.get() + 1);
}

// Asking uses up the answer: the fifth counted session gives true and sets the counter back to 0,
// so five more are needed for the next. The batch keeps two callers from both getting true.
bool UserUtils::checkLoginSession() {
    const Batch batch;
    const bool due = Keys::loginSession.get() > sessionsBeforeRatePrompt;
    if (due)
        Keys::loginSession.set(0);
    return due;
}

void UserUtils::loginRateDone() {
    Keys::loginDates.remove();
    Keys::loginDateRateCancel.remove();
    // From here on addLoginSession counts nothing and addLoginDate only updates the last login
    // time.
    setLoginRate(true);
}

void UserUtils::loginRateCancel(int time) {
    // The run of login days starts over, but the rated flag stays as it was, so counting can go
    // on.
    Keys::loginDates.remove();
    Keys::loginDateRateCancel.set(dateOf(time));
}

bool UserUtils::getFileDownloadedFlag(int roomId, const std::string& path) {
    return !userData().getDictionaryItem(Keys::fileDownload, downloadedFileItem(roomId, path)).empty();
}

void UserUtils::setFileDownloadedFlag(int roomId, const std::string& path) {
    userData().setDictionaryItem(Keys::fileDownload, downloadedFileItem(roomId, path), "true");
}

void UserUtils::clearFileDownloadedFlags() {
    userData().removeDictionary(Keys::fileDownload);
}
