/*
 * Builds the room carousel from a server reply and handles taps on its tiles. buildCarousel turns
 * each valid status into a LevelButton through createTile, sorts them and frames them with empty
 * tiles; later changes find a tile by room id and redraw it. Taps lead into a room, to its details
 * or collection, or to a purchase in SecretRoomBuyer, depending on the tile's kind and lock.
 * Entering a room is a request whose reply comes back in enterRoomCallback.
 */
#include "Inventory/InventoryHomeLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Inventory/Carousel.h"
#include "Inventory/LevelButton.h"
#include "Inventory/RoomEntry.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Lobby/RoomDetailPopupLayer.h"
#include "Popup/Lobby/UnlockSecretRoomPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Log.h"

using Kind = LevelButton::Kind;

namespace {

constexpr int startPage = 4;

// A room that is neither normal nor tournament counts as secret only if it has something that
// unlocks it; without that it is drawn as an empty tile.
Kind kindOf(const Room& room) {
    if (room.type == NormalRoom || room.type == TournamentRoom)
        return room.type == NormalRoom ? Kind::Normal : Kind::Tournament;
    return room.unlocks.empty() ? Kind::Empty : Kind::Secret;
}

LevelButton* emptyTile() {
    LevelButton* tile = LevelButton::create();
    tile->updateContent();
    return tile;
}

} // namespace

void InventoryHomeLayer::buildCarousel(const ApiResponse& reply) {
    const std::vector<RoomStatusEntry> statuses = readRoomStatusList(reply);
    // The first room with an end time drives the layer's tournament timer, whether or not it gets
    // a tile.
    const auto running = std::ranges::find_if(statuses, [](const RoomStatusEntry& room) { return room.torEndTs > 0; });
    if (running != statuses.end())
        startTimer(TournamentTimer, reply.toLocalTime(running->torEndTs));

    const std::vector<UserCollection> collections = readUserCollections(reply);
    std::vector<LevelButton*> tiles;
    for (const RoomStatusEntry& status : statuses) {
        if (LevelButton* tile = status.valid ? createTile(status, collections, reply) : nullptr)
            tiles.push_back(tile);
    }
    // Rooms with equal order keep the server's sequence. The empty tiles are added after sorting,
    // because their order of 0 would otherwise place them by value instead of at the two ends.
    std::ranges::stable_sort(tiles, {}, &LevelButton::getOrder);
    tiles.insert(tiles.begin(), emptyTile());
    tiles.push_back(emptyTile());

    _carousel = Carousel::create(tiles, {125, 100, 390, 190}, {240, 169});
    _carousel->setPosition(200, 120);
    _carousel->setDelegate(this);
    // The count includes both empty tiles: three rooms make 5 and the jump happens, two rooms make
    // 4 and it does not.
    if (std::ssize(tiles) > startPage)
        _carousel->jumpToPage(startPage);
    _homeLayer->addChild(_carousel, -1);
}

LevelButton* InventoryHomeLayer::createTile(const RoomStatusEntry& status,
                                            const std::vector<UserCollection>& collections, const ApiResponse& reply) {
    const int roomId = status.rid;
    Room room = DataUtils::getRoom(roomId);
    const int version = status.medVer;
    // The local copy follows only when the database took the new version. With 2 stored and 3 from
    // the server, the art checks below then look for version 3; a server version of 0 changes
    // nothing.
    if (version > 0 && version != room.roomVersion && UpdateUtils::updateRoomVersion(roomId, version))
        room.roomVersion = version;
    // Missing art only raises the flag here. The tile itself is given up below, if the room's
    // image sheet cannot be loaded.
    if ((room.roomVersion > 1 && !CommonUtils::checkImgOfRoomVersion(roomId, room.roomVersion)) ||
        (room.isDynamic && !CommonUtils::checkImgOfRoomDynamic(roomId)))
        _roomsNeedArt = true;
    if (!CommonUtils::addRoomImgPlistToCache(room.isDynamic, roomId, room.roomVersion))
        return nullptr;

    LevelButton* tile = LevelButton::create();
    tile->setName(room.name);
    tile->setRoomId(roomId);
    tile->setRoomType(kindOf(room));
    // A secret room's lock comes from the player's own unlocks, that of other rooms from the room
    // data.
    tile->setLocked(kindOf(room) == Kind::Secret ? !UserUtils::isUnlockedSecretRoomId(roomId) : !room.unlocked);
    tile->setLevel(room.prereqs.empty() ? 0 : room.prereqs.front().value);
    tile->setOrder(room.displayOrder);
    if (kindOf(room) == Kind::Tournament)
        tile->setCountdown(reply.toLocalTime(status.torEndTs));
    if (kindOf(room) == Kind::Secret && tile->getLocked()) {
        const std::optional<std::string> price = getPriceStringForRoom(room);
        // Without a product in the catalogue a locked secret room cannot be sold, so it gets no
        // tile. A product still waiting for its price keeps the tile and shows the placeholder.
        if (!price)
            return nullptr;
        tile->setPriceString(*price);
    }
    tile->setUserCollectionId(room.cid);
    tile->setUserCollectionTotal(static_cast<int>(room.itemIds.size()));
    for (const UserCollection& collection : collections) {
        // The test for a positive id keeps rooms without a collection from matching. With no match
        // the count stays 0.
        if (room.cid > 0 && collection.cid == room.cid)
            tile->setUserCollectionCount(collection.itemTypeCnt);
    }
    // Must follow the setters, which only store values.
    tile->updateContent();
    return tile;
}

LevelButton* InventoryHomeLayer::tileOf(int roomId) const {
    // Null before the carousel is built, so callers have to check the result.
    return _carousel ? _carousel->getLevelButtonByRoomId(roomId) : nullptr;
}

void InventoryHomeLayer::updateUserCollectionCount(int roomId, int count) {
    if (LevelButton* tile = tileOf(roomId)) {
        tile->setUserCollectionCount(count);
        tile->updateContent();
    }
}

void InventoryHomeLayer::updateSecretRoomStates() {
    for (const int roomId : DataUtils::getAllSecretRoomIds()) {
        if (LevelButton* tile = tileOf(roomId)) {
            tile->setLocked(!UserUtils::isUnlockedSecretRoomId(roomId));
            tile->updateContent();
        }
    }
}

std::string InventoryHomeLayer::onRoomBought() {
    // The tiles are redrawn before the text goes back to SecretRoomBuyer, which puts it into the
    // payment message.
    updateSecretRoomStates();
    return "Room is unlocked";
}

void InventoryHomeLayer::openUnlockSecretRoomPopup(int roomId) {
    open(UnlockSecretRoomPopupLayer::create(roomId), 0);
}

void InventoryHomeLayer::mainBtnTap(LevelButton& tile) {
    MediaUtils::playEffect("click.mp3");
    // A locked room that is not secret answers with the click alone.
    if (!tile.getLocked())
        doEnterRoom(tile.getRoomId());
    else if (tile.getRoomType() == Kind::Secret)
        buyViralRoom(tile.getRoomId());
}

void InventoryHomeLayer::infoBtnTap(LevelButton& tile) {
    if (tappedSpecialRoom(tile))
        return;
    UserUtils::setRoomId(tile.getRoomId());
    open(RoomDetailPopupLayer::create(tile.getRoomId()), 0);
}

void InventoryHomeLayer::collBtnTap(LevelButton& tile) {
    if (!tappedSpecialRoom(tile))
        openCollection(tile.getRoomId(), 0);
}

/// The tournament and a locked secret room have neither details nor a collection to show.
bool InventoryHomeLayer::tappedSpecialRoom(const LevelButton& tile) {
    // True means that the tap has been dealt with and the caller must stop. The tournament branch
    // gets its click from open, while the purchase branch has to play its own. An unlocked secret
    // room gives false and is treated like a normal one.
    if (tile.getRoomType() == Kind::Tournament) {
        tournamentButtonTapped();
        return true;
    }
    if (tile.getRoomType() != Kind::Secret || !tile.getLocked())
        return false;
    MediaUtils::playEffect("click.mp3");
    buyViralRoom(tile.getRoomId());
    return true;
}

void InventoryHomeLayer::doEnterRoom(int roomId) {
    showLoading();
    UserUtils::setRoomId(roomId);
    post(enterRoomRequest(roomId), &InventoryHomeLayer::enterRoomCallback);
}

void InventoryHomeLayer::enterRoomCallback(const ApiResponse& reply) {
    engine::log("InventoryHomeLayer::enterRoomCallback");
    // Comes first so that the loading sign goes away on success, refusal and connection failure
    // alike.
    hideLoading();
    if (reply.succeeded())
        goToEnteredRoom(reply);
    else if (reply.refused())
        Message::refusal(reply).button(buttons::btn1S1Green).open(this, 4, this);
    else
        showConnectionError(this);
}
