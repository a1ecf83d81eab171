/*
 * Lists a room's treasures as a paged grid of tiles, all locked at first, then asks the server
 * what the player owns and opens the tiles that the reply names. Tiles and reply meet through the
 * item id, which is the tile's tag in the pager, so the grid has to exist before the request is
 * sent. The number of kinds owned goes to a lobby parent, and closing asks a parent that lists
 * collections to fetch them again.
 */
#include "Treasures/TreasuresCollectionOfRoomPopupLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "Popup/Lobby/LobbyOpener.h"
#include "Services/Database/DataUtils.h"
#include "Services/Replies/UserItems.h"
#include "StackZ.h"
#include "Treasures/CellGrid.h"
#include "Treasures/CollectionListOwner.h"
#include "Treasures/InventoryTreasurePopupLayer.h"
#include "Treasures/TreasureItemCellNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr CellGrid grid{.columns = 6, .firstSlotY = 130, .pageGap = 0};
constexpr int pagerZ = 100;

/// A reward's label has the tag after its picture's.
enum Tag { TitleTag = 1, ChipRewardTag = 2, GemRewardTag = 4, FrameRewardTag = 6 };

} // namespace

TreasuresCollectionOfRoomPopupLayer* TreasuresCollectionOfRoomPopupLayer::create(int collectionId, int roomId,
                                                                                 bool roomArtDownloaded) {
    return make<TreasuresCollectionOfRoomPopupLayer>(collectionId, roomId, roomArtDownloaded);
}

TreasuresCollectionOfRoomPopupLayer::~TreasuresCollectionOfRoomPopupLayer() = default;

bool TreasuresCollectionOfRoomPopupLayer::init(int collectionId, int roomId, bool roomArtDownloaded) {
    // Names have to be bound before addCCBNode reads the scene, which is when they are looked up.
    bind("_containerLayer", _containerLayer);
    onMenu("TreasuresCollectionOfRoomPopupLayer::closeButtonTapped",
           &TreasuresCollectionOfRoomPopupLayer::closeButtonTapped);
    if (!Popup::init() || !addCCBNode("ccbi/TreasuresCollectionOfRoomPopupLayer.ccbi"))
        return false;

    _collectionId = collectionId;
    _roomId = roomId;
    // Comes before the tiles are made, because createNode looks pictures up in the frame cache and
    // leaves out a treasure whose picture is not there.
    CommonUtils::addRoomPlistToCache(roomArtDownloaded, roomId);
    showCollectionInfo();
    showCollectionTreasures();
    requestTreasuresCollectionList();
    return true;
}

void TreasuresCollectionOfRoomPopupLayer::showCollectionInfo() {
    const Collection collection = DataUtils::getCollection(_collectionId);
    setChildText(_popupContainerLayer, TitleTag, collection.roomName);
    for (const Reward& reward : collection.rewards)
        updateRewardBanner(reward, collection);
}

// Fills the banner that matches the reward's type and leaves the others as they are. Chips with an
// amount of 50 put "50 Daily" and "Bingo Chips" on two lines into label 3, which belongs to
// picture 2.
void TreasuresCollectionOfRoomPopupLayer::updateRewardBanner(const Reward& reward, const Collection& collection) {
    const auto show = [this](Tag tag, const std::string& picture, const std::string& text) {
        CommonUtils::spriteSetSpriteFrame(sceneChild<Sprite>(_popupContainerLayer, tag), picture);
        setChildText(_popupContainerLayer, tag + 1, text);
    };
    if (reward.type == ItemType::Chips)
        show(ChipRewardTag, "chip4.png", fmt::format("{} Daily\nBingo Chips", reward.amt));
    else if (reward.type == ItemType::Tokens)
        show(GemRewardTag, "token4.png", fmt::format("{}\n Gems", reward.amt));
    else if (reward.type == ItemType::Frame)
        show(FrameRewardTag, fmt::format("{}.png", reward.iid), collection.roomName + "\nFrame");
}

void TreasuresCollectionOfRoomPopupLayer::showCollectionTreasures() {
    _pager = grid.createPager(*_containerLayer);
    _popupContainerLayer->addChild(_pager, pagerZ);
    for (const Item& item : DataUtils::getCollectionItems(_collectionId)) {
        if (TreasureItemCellNode* cell = createNode(item))
            _pager->addChildNode(cell);
    }
}

TreasureItemCellNode* TreasuresCollectionOfRoomPopupLayer::createNode(const Item& item) {
    SpriteFrame* picture = SpriteFrameCache::shared().getFrame(fmt::format("{}.png", item.iid));
    TreasureItemCellNode* cell = picture ? TreasureItemCellNode::create() : nullptr;
    if (!cell)
        return nullptr;
    // The cell is given these handlers, so they hold it by plain pointer; a counted one would let
    // the cell keep itself alive.
    const Handler open = [this, cell](Node*) { itemCellNodeTouch(*cell); };
    cell->setItem(item);
    // apiCallBack finds the tile again by this tag.
    cell->setTag(item.iid);
    cell->setTreasureItemSpriteBySpriteFrame(picture);
    cell->setTreasureItemLabelString("Locked");
    cell->setTreasureLockEnable(true);
    cell->setCellBgButtonTouchAction(open);
    cell->setInfoButtonTouchAction(open);
    return cell;
}

void TreasuresCollectionOfRoomPopupLayer::requestTreasuresCollectionList() {
    showLoading();
    post(playerRequest().getUserItems(static_cast<int>(ItemType::Treasure), _roomId),
         &TreasuresCollectionOfRoomPopupLayer::apiCallBack, &TreasuresCollectionOfRoomPopupLayer::apiCallBackError);
}

// Goes by the reply's entries, not by the tiles, so a treasure that is not listed keeps the look
// it had. Quantities of 3, 0 and 1 for three shown treasures give "3 pcs", no change and "1 pc",
// and a count of 2.
void TreasuresCollectionOfRoomPopupLayer::apiCallBack(const ApiResponse& reply) {
    const UserItems owned = readUserItems(reply);
    int kindsOwned = 0;
    for (const UserItem& item : owned.items) {
        auto* cell = dynamic_cast<TreasureItemCellNode*>(_pager->getChildNodeByTag(item.iid));
        const int quantity = item.qty;
        // Items with no tile here are left out of the count as well.
        if (!cell || quantity < 1)
            continue;
        cell->setTreasureItemLabelString(fmt::format("{} {}", quantity, quantity == 1 ? "pc" : "pcs"));
        // Kept for itemCellNodeTouch, which hands the quantity to the detail popup.
        cell->setUserData(quantity);
        cell->setTreasureLockEnable(false);
        ++kindsOwned;
    }
    // A reply without the list says nothing about the count, and must not wipe it from the room's tile.
    if (auto* lobby = dynamic_cast<LobbyOpener*>(getParent()); lobby && owned.listed)
        lobby->updateUserCollectionCount(_roomId, kindsOwned);
    hideLoading();
}

// Tiles stay as they were, still locked after a first request.
void TreasuresCollectionOfRoomPopupLayer::apiCallBackError(const ApiResponse& /*reply*/) {
    hideLoading();
}

void TreasuresCollectionOfRoomPopupLayer::itemCellNodeTouch(const TreasureItemCellNode& cell) {
    MediaUtils::playEffect("click.mp3");
    openPopup(InventoryTreasurePopupLayer::create(cell.getItem(), cell.getUserData()), this, OverCollectionZ);
}

void TreasuresCollectionOfRoomPopupLayer::closeButtonTapped() {
    // The parent is looked up before removePopup, after which this popup may no longer have one.
    if (auto* screen = dynamic_cast<CollectionListOwner*>(getParent()))
        screen->requestUserCollectionList();
    removePopup();
}
