/*
 * Fills a fixed scene with reward multipliers and sells them. After a short delay the list is
 * requested; the base class fetches the store prices first and then calls `loadProductList` again,
 * which this time builds the tiles. Each tile takes over the place of a tagged placeholder in the
 * scene, and both carry the product. A tap on either ends in `clickBuy`, which checks the balance
 * and a running boost before it turns to the game server or to the store.
 */
#include "Popup/Shop/DoublePayoutPopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/RunningBoost.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Log.h"

#include <array>

using namespace engine;

namespace {

constexpr float fillDelay = 0.2F;
// Marks a placeholder that no tile has taken yet.
constexpr int freePlaceTag = 1;
// Store rows with other ids get no tile in this popup.
constexpr std::array storeMultiplierIds = {192101, 192102};

} // namespace

bool DoublePayoutPopupLayer::init() {
    onControl("clickClose", &Popup::removePopup);
    onControl("clickBuy", &DoublePayoutPopupLayer::clickBuy);
    if (!initPage("ccbi/DoublePayoutPopupLayer.ccbi"))
        return false;
    scheduleOnce(&DoublePayoutPopupLayer::loadProductList, fillDelay);
    GAHelper::trackAction("shop", "open", "DoublePayout");
    return true;
}

// The result can be ignored: when the prices are still to come, `receiveProduct` calls this method
// again.
void DoublePayoutPopupLayer::loadProductList() {
    loadProductListParam(ItemType::RewardMultiplier);
}

// Store products are added first and so take the first free placeholders; the in-game items follow
// in what is left.
void DoublePayoutPopupLayer::createProductListView(ItemType type) {
    PackagePopupLayer::createProductListView(type);
    for (const Item& item : DataUtils::getItemsByTypeForShopAndGift(type)) {
        // An item with `allowGift` would become a tile for asking friends, which this popup does
        // not offer.
        if (!item.allowGift)
            addTile(createNodeForShopItem(item, item.name, handler(&DoublePayoutPopupLayer::clickBuy)));
    }
    finishProductList();
}

ShopPackageNode* DoublePayoutPopupLayer::createNodeForShop(const AppStoreItem& row, CCProductObject* product) {
    // `addTile` passes over a null tile without using up a placeholder.
    if (std::ranges::count(storeMultiplierIds, row.iid) == 0)
        return nullptr;
    // Starts from the common description of a store row, then puts the product's name where the
    // amount and unit would stand.
    ShopPackageNode::Package package = packageOf(row, *product);
    package.text = product->name;
    package.defaultImage = "192101.png";
    package.buyType = ShopPackageNode::BuyType::Store;
    auto* tile = ShopPackageNode::create(package, handler(&DoublePayoutPopupLayer::clickBuy), product);
    if (tile)
        tile->changePackageBG();
    return tile;
}

void DoublePayoutPopupLayer::addTile(ShopPackageNode* tile) {
    // The placeholder stays, as the button that takes the taps on the tile's picture.
    Node* placeholder = _popupContainerLayer->getChildByTag(freePlaceTag);
    // With no placeholder left, the tile is not shown.
    if (!tile || !placeholder)
        return;
    // Takes this placeholder out of the search, so that the next tile finds the next one.
    placeholder->setTag(noTag);
    // `clickBuy` reads the product from whichever node was tapped, so the placeholder needs the
    // same one as the tile.
    placeholder->setUserObject(tile->getUserObject());
    tile->setPosition(placeholder->getPosition());
    _popupContainerLayer->addChild(tile);
}

void DoublePayoutPopupLayer::clickBuy(Node* sender) {
    const auto* product = sender->getUserObject<CCProductObject>();
    if (!product)
        return;
    MediaUtils::playEffect("click.mp3");
    // The order matters: a shortage is dealt with first, then a boost that is still running, and
    // only then does a purchase begin.
    if (!checkBalance(product->item(), ItemType::Tokens)) {
        engine::log("Not Enough Gems!");
    } else if (const std::string notice = runningBoostNotice(product->productType); !notice.empty()) {
        Message("Payment", notice).open(this);
    } else if (product->inGame) {
        buyButtonTapped(*product);
    } else {
        startPurchase(product->productId);
        GAHelper::trackAction("shop", "buy-multiplier", product->productId);
    }
}

void DoublePayoutPopupLayer::buyButtonTapped(const CCProductObject& product) {
    engine::log("DoublePayoutPopupLayer::BuyButtonTapped");
    // A false result means that an earlier request is still unanswered; this tap is then dropped,
    // and not tracked either.
    if (postBuyRequest(buyRequest(product.item())))
        GAHelper::trackAction("shop", "buy-multiplier", product.description);
    else
        engine::log("DoublePayoutPopupLayer - Prev API call not responded, skip new call");
}

void DoublePayoutPopupLayer::buyItemCallback(const ApiResponse& reply) {
    engine::log("DoublePayoutPopupLayer::buyItem user info, suc : %i", reply.suc);
    // Read before the base class handles the reply, so that the log can show the count on both
    // sides of it.
    const int before = UserUtils::getTokenCount();
    PackagePopupLayer::buyItemCallback(reply);
    if (reply.succeeded())
        engine::log("Buy item successfully: Token amount changed from %d to %d", before, UserUtils::getTokenCount());
}

// Only logs and releases the request lock; the player gets no message from here.
void DoublePayoutPopupLayer::buyItemErrorCallback(const ApiResponse& reply) {
    engine::log("Fail to Buy, suc : %i", reply.suc);
    unlockServerReq();
}
