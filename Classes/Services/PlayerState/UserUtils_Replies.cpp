/*
 * Copies the "getinfo" block of a server reply into the stored player state. The block is checked
 * first, then each part is handed to its own step, and a list that is not an array leaves the
 * stored one as it was. A list that is there replaces the stored one whole, so an empty array
 * empties it. Secret rooms are the exception in storage: they are kept as one flag per room and
 * matched against the room database.
 */
#include "Services/PlayerState/UserUtils.h"

#include "Services/Database/DataUtils.h"
#include "Services/ScreenHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <set>

namespace {

using Batch = engine::KeyValueStore::Batch;

enum class Effect : int { FreeCards = 1, RewardMultiplier = 2 };

constexpr int userInfoErrorZOrder = 10;
constexpr int wildCardErrorZOrder = 0;

// Pairs each member of "user_info" with the key that stores it; storeProfile walks the table, so a
// new integer figure needs only a new row.
constexpr std::pair<const char*, Keys::Integer> figures[] = {
    {"id", Keys::playerId},
    {"dauber", Keys::dauberIdInUse},
    {"dauber_color", Keys::dauberColorInUse},
    {"frame", Keys::frameIdInUse},
    {"lvl", Keys::level},
    {"exp", Keys::experience},
    {"txn_cnt", Keys::successPaymentCount},
    {"coin", Keys::coinCount},
    {"chip", Keys::chipCount},
    {"t_chip", Keys::treasureChipCount},
    {"key", Keys::keyOwned},
    {"power", Keys::powerItemOwned},
};

bool checkBlock(JsonReader getinfo, bool showError, int zOrder) {
    // The server writes a block with nothing in it as an empty array.
    if (getinfo.isObject() || (getinfo.isArray() && getinfo.size() == 0))
        return true;
    if (showError)
        ScreenHooks::current().showConnectionError(zOrder);
    return false;
}

void storeProfile(JsonReader info) {
    for (const auto& [member, key] : figures)
        key.set(info[member].asInt());
    Keys::fbId.set(info["fbid"].asString());
    Keys::playerName.set(info["name"].asString());

    // Zeroed first, so that an effect the server no longer lists ends here instead of keeping its
    // old expiry. The caller's batch covers the moment in between.
    Keys::freeCardExpiry.set(0);
    Keys::rewardMultiplierExpiry.set(0);
    for (const JsonReader item : info["item"].elements()) {
        // Any integer is valid for an enum with a fixed underlying type, so an unknown effect
        // simply matches neither branch and is skipped.
        const Effect effect{item["eft"].asInt()};
        if (effect == Effect::FreeCards)
            Keys::freeCardExpiry.set(item["expiry"].asInt());
        else if (effect == Effect::RewardMultiplier)
            Keys::rewardMultiplierExpiry.set(item["expiry"].asInt());
    }
}

void storeTrophies(JsonReader list) {
    std::vector<int> ids;
    for (const JsonReader id : list.elements())
        ids.push_back(id.asInt());
    Keys::trophies.set(ids);
}

// Sets the flag of every room that has unlock conditions, not just of those in the set. With such
// rooms 3 and 5 and the set {5}, room 5 is unlocked and room 3 is locked again. Ids that the
// database does not know are ignored.
void replaceUnlockedSecretRooms(const std::set<int>& unlocked) {
    // Read before the batch, so that nobody waits for the store while this thread waits for the database.
    const std::vector<Room> rooms = DataUtils::getAllRooms();
    const Batch batch;
    for (const Room& room : rooms) {
        if (!room.unlocks.empty())
            UserUtils::setUnlockedSecretRoomId(room.rid, unlocked.contains(room.rid));
    }
}

} // namespace

bool UserUtils::setUserInfo(JsonReader getinfo, bool showError) {
    if (!checkBlock(getinfo, showError, userInfoErrorZOrder))
        return false;
    // Other threads see the profile and the lists change together, not half of the old state with
    // half of the new.
    const Batch batch;
    if (const JsonReader info = getinfo["user_info"]; info.isObject())
        storeProfile(info);
    // The results of these two calls are dropped on purpose: a reply without the lists is still a
    // success.
    setUserCollectionInfo(getinfo["user_collection_list"]);
    setShopUpsellListInfo(getinfo["shop_upsell_list"]);
    if (const JsonReader trophies = getinfo["user_trophy_list"]; trophies.isArray())
        storeTrophies(trophies);
    return true;
}

bool UserUtils::setWildCardInfo(JsonReader getinfo, bool showError) {
    if (!checkBlock(getinfo, showError, wildCardErrorZOrder))
        return false;
    const JsonReader items = getinfo["user_item_list"];
    // An empty list means the player has no wild cards left. The loop below would not run for it,
    // so the zero has to be written here.
    if (items.isArray() && items.size() == 0)
        setWildCardOwned(0);
    for (const JsonReader item : items.elements()) {
        if (ItemType{item["type"].asInt()} == ItemType::Wildcard)
            setWildCardOwned(item["qty"].asInt());
    }
    return true;
}

bool UserUtils::setUserCollectionInfo(JsonReader list) {
    if (!list.isArray())
        return false;
    engine::log("UserUtils::setUserCollectionInfo - Updating user Completed Collections");
    std::vector<int> ids;
    for (const JsonReader entry : list.elements()) {
        // Only completed collections are kept; one that is listed but unfinished drops out of the
        // stored list.
        if (!entry["cmplt"].asBool())
            continue;
        ids.push_back(entry["cid"].asInt());
        engine::log("completed collection: %i", ids.back());
    }
    Keys::completedCollections.set(ids);
    return true;
}

bool UserUtils::setUserCollectionInfo(const ApiResponse& reply) {
    return setUserCollectionInfo(reply.info("user_collection_list"));
}

bool UserUtils::setShopUpsellListInfo(JsonReader list) {
    if (!list.isArray())
        return false;
    engine::log("UserUtils::setShopUpsellListInfo - Updating Shop Upsell List");
    std::vector<int> ids;
    for (const JsonReader entry : list.elements()) {
        ids.push_back(entry["iid"].asInt());
        engine::log("Shop Upsell item: %i", ids.back());
    }
    Keys::shopUpsellList.set(ids);
    return true;
}

void UserUtils::storeSecretRoomStates(JsonReader getinfo) {
    const JsonReader states = getinfo["user_room_status"];
    // A missing list must stop here: going on with an empty set would lock every secret room,
    // which is what an empty array does.
    if (!states.isArray())
        return;
    std::set<int> unlocked;
    for (const JsonReader state : states.elements()) {
        if (state["unlocked"].asBool())
            unlocked.insert(state["rid"].asInt());
        else
            unlocked.erase(state["rid"].asInt());
    }
    replaceUnlockedSecretRooms(unlocked);
}

void UserUtils::relockAllSecretRooms() {
    // With an empty set no room is found in it, so each room with unlock conditions is locked.
    replaceUnlockedSecretRooms({});
}
