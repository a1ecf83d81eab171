/*
 * Carries the work shared by the shop's pages: loading a scene, laying out tiles, refreshing the
 * catalogue and waiting for store prices. `initPage` shows the loading indicator, and
 * `finishProductList` or a failed refresh takes it away. In between, `loadProductListParam` asks
 * for the prices once, and `receiveProduct` starts the list again when they are there. A page may
 * stand alone or inside a shop, and `host` gives whichever popup is the outer one.
 */
#include "Popup/Shop/PackagePopupLayer.h"

#include "CCExtensions/SlideLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Replies/ShopLists.h"
#include "engine/core/Clock.h"
#include "engine/input/TouchDispatcher.h"

#include <fmt/format.h>

using namespace engine;
using BuyType = ShopPackageNode::BuyType;

namespace {

constexpr auto shopLists = ShopPackageDataUtils::PackageType::CurrencyShop;

constexpr int slideY = 33;
constexpr int slideHeight = 240;
constexpr float firstTileY = 67;
constexpr Size tileSpacing{102, 96};
constexpr int tileColumns = 4;
constexpr int tileRows = 2;
constexpr Vec2 pageDots{278, 61};

std::string pictureOf(int itemId) {
    return fmt::format("{}.png", itemId);
}

} // namespace

PackagePopupLayer::PackagePopupLayer(std::string defaultImage) : _defaultImage(std::move(defaultImage)) {}

PackagePopupLayer::~PackagePopupLayer() = default;

// Leaves the indicator showing on success, so a page that calls this has to reach
// `finishProductList` in the end.
bool PackagePopupLayer::initPage(const std::string& sceneFile) {
    if (!Popup::init() || !addCCBNode(sceneFile))
        return false;
    showLoading();
    return true;
}

void PackagePopupLayer::addSlideLayer(const SlideArea& area) {
    _slideLayer = SlideLayer::create(area.x, slideY, area.width, slideHeight);
    _slideLayer->setNode1Pos({area.firstTileX, firstTileY});
    _slideLayer->setOffSetX(tileSpacing.width);
    _slideLayer->setOffSetY(tileSpacing.height);
    _slideLayer->setNodePerPageInX(tileColumns);
    _slideLayer->setNodePerPageInY(tileRows);
    _slideLayer->setNodePositionType(SlideLayer::NodePositionType::Corner);
    // One slide moves by a full page: 4 columns of 102 make 408.
    _slideLayer->setSlideMove(tileColumns * tileSpacing.width);
    _slideLayer->setPageBallPos(pageDots);
    _popupContainerLayer->addChild(_slideLayer);
}

void PackagePopupLayer::setShop(ShopPopupLayer* shop) {
    _shop = shop;
}

// Messages open on this popup, and closing it closes the whole shop and not just one page.
Popup* PackagePopupLayer::host() {
    Popup* around = shop();
    return around ? around : this;
}

void PackagePopupLayer::registerWithTouchDispatcher() {
    // A page is part of the shop, not a popup on top of it: the tabs must stay within reach.
    if (shop())
        TouchDispatcher::shared().addHandler(this, getTopmostTouchPriority(shop()));
    else
        Popup::registerWithTouchDispatcher();
}

void PackagePopupLayer::cleanup() {
    // The screen beneath may be replaced at any time, as when a round starts.
    if (isWaiting())
        hideLoading();
    Popup::cleanup();
}

void PackagePopupLayer::refreshShopItemListFromServer() {
    if (!ShopPackageDataUtils::needRefreshCache(shopLists)) {
        // Even with a fresh cache the next step is scheduled and not called directly, so callers
        // see it happen later in both cases.
        scheduleOnce(&PackagePopupLayer::refreshShopItemListDone);
        return;
    }
    // Both lists are asked for in one request, because the update below needs them together.
    post(ApiRequest().getInfo("shop_item_list", jsonObject()).getInfo("item_list", jsonObject()),
         &PackagePopupLayer::refreshShopItemListFromServerDataCallback);
}

void PackagePopupLayer::refreshShopItemListFromServerDataCallback(const ApiResponse& reply) {
    const std::optional<ShopLists> lists = readShopLists(reply);
    // The time is recorded only when the reply is good, both lists can be read and the database
    // has taken them. After any failure the cache thus still counts as old and is asked for again.
    if (reply.succeeded() && lists && UpdateUtils::updateGameItemForShop(lists->shopItems, lists->items)) {
        ShopPackageDataUtils::setLastUpdateTs(shopLists, Clock::nowSeconds());
        refreshShopItemListDone();
        return;
    }
    // The filling ends here as well, since `finishProductList` is not reached on this path.
    _filling = false;
    hideLoading();
    Popup* whole = host();
    Message("Payment", "There is problem getting\nShop Package List from server.\nPlease try again later.")
        .button(buttons::btn2S2Green, "Ok", [whole] { whole->removePopup(); })
        .open(whole);
}

// False means that the prices are still being fetched and no tile was made. The caller need not
// retry, because the answer arrives at `receiveProduct`.
bool PackagePopupLayer::loadProductListParam(ItemType type) {
    if (!_pricesReady) {
        CommonIAPHelper::getSingleton()->updateListWithDelegate(this);
        return false;
    }
    createProductListView(type);
    return true;
}

void PackagePopupLayer::receiveProduct() {
    // Has to be set before the list is loaded; otherwise `loadProductListParam` would ask for the
    // prices again instead of building the tiles.
    _pricesReady = true;
    loadProductList();
}

// Adds only the store's products. It does not finish the list, so that an override can add in-game
// items before it calls `finishProductList`.
void PackagePopupLayer::createProductListView(ItemType type) {
    for (const AppStoreItem& row : DataUtils::getAppStoreItems(type))
        addTile(createNodeForShop(row, CCProductObject::create(row)));
}

// Describes a store row: 5 with the unit "Keys" reads "5 Keys". Without a price from the store the
// button is dimmed.
ShopPackageNode::Package PackagePopupLayer::packageOf(const AppStoreItem& row, const CCProductObject& product) const {
    return {.image = pictureOf(row.iid),
            .defaultImage = _defaultImage,
            .text = fmt::format("{} {}", row.oriAmount, product.unit),
            .oriAmount = row.oriAmount,
            .amount = row.amount,
            .cost = product.priceText,
            .buyType = product.hasPrice() ? BuyType::Store : BuyType::Dimmed};
}

ShopPackageNode* PackagePopupLayer::createNodeForShopItem(const Item& item, const std::string& amountText,
                                                          Handler onBuy) const {
    const std::string price = formatWithComma(item.price);
    // An item with `allowGift` is asked for from friends instead of bought, so its tile shows a
    // single piece and no price.
    const bool ask = item.allowGift;
    const ShopPackageNode::Package package{.image = pictureOf(item.iid),
                                           .defaultImage = _defaultImage,
                                           .text = amountText,
                                           .oriAmount = ask ? 1 : item.oriAmount,
                                           .amount = ask ? 1 : item.amount,
                                           .cost = ask ? "" : price,
                                           .buyType = ask ? BuyType::Ask : BuyType::InGame};
    auto* tile = ShopPackageNode::create(
        package, std::move(onBuy), CCProductObject::create(item, fmt::format("{} - {} Coins", amountText, price)));
    // The button keeps its usual icon when the price is not in a known currency.
    if (const Currency* currency = Currency::of(item.priceType); tile && currency)
        tile->changeBtnIcon(currency->icon);
    return tile;
}

void PackagePopupLayer::addTile(ShopPackageNode* tile) {
    // A row for which no tile was made is left out without a gap.
    if (tile)
        _slideLayer->addChildNode(tile);
}

// Belongs after the last tile: the touch priorities and the button handler are given to the tiles
// that exist at this point.
void PackagePopupLayer::finishProductList() {
    resetChildrenTouchPriority();
    // A page that places its tiles itself has no slide layer and gives each tile its handler when
    // creating it.
    if (_slideLayer)
        _slideLayer->setNodeButton(handler(&PackagePopupLayer::clickBuy));
    _filling = false;
    hideLoading();
}
