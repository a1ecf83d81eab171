/*
 * Lists the rooms that have a treasure collection as pages of tiles, each with the player's
 * progress. init() builds the pager and its tiles first, with every count at zero, and then asks
 * the server for the real counts. The reply is matched to the tiles by collection id, which each
 * tile carries as its tag. The same request also brings the treasure items when their local copy
 * is due for renewal. Tapping a tile opens that room's collection over this screen.
 */
#include "Treasures/TreasuresCollectionLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "MainScene.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/ShopLists.h"
#include "Services/Replies/UserCollections.h"
#include "StackZ.h"
#include "Treasures/CellGrid.h"
#include "Treasures/TreasuresCollectionCellNode.h"
#include "Treasures/TreasuresCollectionOfRoomPopupLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Three columns by the grid's two rows make six tiles a page.
constexpr CellGrid grid{.columns = 3, .firstSlotY = 81, .pageGap = 8};
constexpr int backButtonTag = 99;
constexpr auto treasureList = ShopPackageDataUtils::PackageType::Treasure;

// A room needs a collection id above zero. One with unlock conditions is listed only once the
// player has unlocked it.
bool isListed(const Room& room) {
    return room.cid > 0 && (room.unlocks.empty() || UserUtils::isUnlockedSecretRoomId(room.rid));
}

// With 3 owned in a collection of 12, the tile reads 3/12. The total comes from the local
// database, so the cell's room must be set beforehand.
void showProgress(TreasuresCollectionCellNode& cell, int kindsOwned) {
    cell.setTreasuresGotLabelString(
        fmt::format("{}/{}", kindsOwned, DataUtils::getCollection(cell.getRoom().cid).treasureCount));
}

// The time of the last update moves only when the lists were read and the database took them, so
// after a failed write the old time stands and does not pass for a fresh copy.
void storeTreasureItems(const ApiResponse& reply) {
    const std::optional<ShopLists> lists = readShopLists(reply);
    if (lists && UpdateUtils::updateGameItemByType(ItemType::Treasure, lists->shopItems, lists->items))
        ShopPackageDataUtils::setLastUpdateTs(treasureList, Clock::nowSeconds());
}

} // namespace

TreasuresCollectionLayer* TreasuresCollectionLayer::create() {
    return make<TreasuresCollectionLayer>();
}

TreasuresCollectionLayer::~TreasuresCollectionLayer() = default;

bool TreasuresCollectionLayer::init() {
    bind("_treasuresCollectionLayer", _treasuresCollectionLayer);
    bind("_containerLayer", _containerLayer);
    onMenu("TreasuresCollectionLayer::closeButtonTapped", &TreasuresCollectionLayer::closeButtonTapped);
    if (!InventoryMenuLayer::init() || !addCCBNode("ccbi/TreasuresCollectionLayer.ccbi"))
        return false;

    showRoomTreasures();
    // Comes after the tiles are built, because the reply looks them up in _pager.
    requestUserCollectionList();
    // Runs the same action as the close entry of the menu. A scene without this button still
    // loads.
    if (auto* back = sceneChild<ControlButton>(_treasuresCollectionLayer, backButtonTag))
        back->setCallback(handler(&TreasuresCollectionLayer::closeButtonTapped));
    loadUserInformation();
    return true;
}

void TreasuresCollectionLayer::showRoomTreasures() {
    _pager = grid.createPager(*_containerLayer);
    // The pager takes the touches beside a cell's button, so that a tile can be both swiped and tapped.
    _pager->setNodePositionType(SlideLayer::NodePositionType::Corner);
    // The cast relies on addCell() putting only TreasuresCollectionCellNode objects into the
    // pager.
    _pager->setNodeButton([this](Node* cell) { cellNodeTouch(*static_cast<TreasuresCollectionCellNode*>(cell)); },
                          "collection_tile.png", "collection_tile_press.png");
    _treasuresCollectionLayer->addChild(_pager);

    for (const Room& room : DataUtils::getAllRooms()) {
        // The tests run from left to right, so no picture sheets are loaded for an unlisted room,
        // and a room whose sheets cannot be loaded gets no tile.
        if (isListed(room) && CommonUtils::addRoomPlistToCache(room.isDynamic, room.rid) &&
            CommonUtils::addRoomImgPlistToCache(room.isDynamic, room.rid, room.roomVersion))
            addCell(room);
    }
}

void TreasuresCollectionLayer::addCell(const Room& room) {
    auto* cell = TreasuresCollectionCellNode::create();
    if (!cell)
        return;
    cell->setRoom(room);
    // setCollectionApiCallBack() finds the tile by this tag.
    cell->setTag(room.cid);
    cell->setRoomBGSprite(fmt::format("{}_roomimage_small.png", room.rid));
    cell->setRoomTitleLabelString(room.name);
    cell->setCellButtonTouchAction([this, cell](Node*) { cellNodeTouch(*cell); });
    // A placeholder until the server answers. It needs the room set above.
    showProgress(*cell, 0);
    _pager->addChildNode(cell);
}

void TreasuresCollectionLayer::requestUserCollectionList() {
    showLoading();
    ApiRequest request = playerRequest();
    // Both lists are limited to treasures and join the request for the counts, so a single reply
    // serves both. While the local copy is still good, only the counts are asked for.
    if (ShopPackageDataUtils::needRefreshCache(treasureList)) {
        const Json::Value treasures = jsonObject({{"type", static_cast<int>(ItemType::Treasure)}});
        request.getInfo("shop_item_list", treasures).getInfo("item_list", treasures);
    }
    post(request.getUserCollections(), &TreasuresCollectionLayer::setCollectionApiCallBack,
         &TreasuresCollectionLayer::setCollectionApiCallBackError);
}

void TreasuresCollectionLayer::setCollectionApiCallBack(const ApiResponse& reply) {
    if (!reply.succeeded())
        setCollectionApiCallBackError(reply);
    storeTreasureItems(reply);
    for (const UserCollection& collection : readUserCollections(reply)) {
        // A collection without a tile, such as that of a secret room still locked, is passed over.
        // Tiles the reply does not mention keep their text.
        if (auto* cell = dynamic_cast<TreasuresCollectionCellNode*>(_pager->getChildNodeByTag(collection.cid)))
            showProgress(*cell, collection.itemTypeCnt);
    }
    hideLoading();
}

void TreasuresCollectionLayer::setCollectionApiCallBackError(const ApiResponse& reply) {
    engine::log("setCollectionApiCallBackError : %i", reply.suc);
    hideLoading();
}

// Reached both from a tile's own button and from the pager, which passes on taps beside that
// button.
void TreasuresCollectionLayer::cellNodeTouch(const TreasuresCollectionCellNode& cell) {
    MediaUtils::playEffect("click.mp3");
    const Room& room = cell.getRoom();
    openPopup(TreasuresCollectionOfRoomPopupLayer::create(room.cid, room.rid, room.isDynamic), this, OverCollectionZ);
}

void TreasuresCollectionLayer::closeButtonTapped() {
    mainScene()->goToHome();
}
