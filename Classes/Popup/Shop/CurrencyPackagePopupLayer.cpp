/*
 * Runs a shop page for one currency, taking its texts, pictures and options from a CurrencyPage.
 * Setup binds the scene and then requests the item list; loadProductList turns the items into
 * tiles. A tap leads to a store purchase, a campaign link, a purchase with another currency, or a
 * request to Facebook friends. Replies arrive through callbacks that refresh the balance or end
 * the waiting state. _asking marks an unanswered friend request and makes isWaiting report true.
 */
#include "Popup/Shop/CurrencyPackagePopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/CurrencyPage.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/InternetUtils.h"
#include "StackZ.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;
using Loading = CurrencyPage::Loading;
using MobileGame::InternetUtils;

namespace {

constexpr Color shortageRed{255, 0, 0};

} // namespace

CurrencyPackagePopupLayer::CurrencyPackagePopupLayer(ItemType currency)
    : PackagePopupLayer(CurrencyPage::of(currency).defaultImage), _page(CurrencyPage::of(currency)) {}

// Defined here because the header only forward-declares engine::Label, whose full type is needed
// to release the RefPtr members.
CurrencyPackagePopupLayer::~CurrencyPackagePopupLayer() = default;

bool CurrencyPackagePopupLayer::init() {
    return initWithScene(fmt::format("ccbi/{}PackageShopPopupLayer.ccbi", _page.name), true);
}

bool CurrencyPackagePopupLayer::initWithScene(const std::string& sceneFile, bool giftsAllowed) {
    // Bindings and menu handlers are registered before initPage loads the scene that uses their
    // names.
    bind(_page.balanceLabel, _balanceLabel);
    // The power page has neither.
    bindOptional("_descriptionText", _descriptionText);
    bindOptional("_iconSprite", _iconSprite);
    onMenu(fmt::format("{}PackagePopupLayer::closeButtonTapped", _page.name),
           &CurrencyPackagePopupLayer::closeButtonTapped, Sound::Click);
    if (!initPage(sceneFile))
        return false;

    // Must be set before the refresh below, because loadProductList reads it to decide whether
    // gift items get tiles.
    _giftsAllowed = giftsAllowed;
    addSlideLayer(_page.slideArea);
    showBalance();
    refreshShopItemListFromServer();
    GAHelper::trackAction("shop", "open", _page.openLabel);
    return true;
}

void CurrencyPackagePopupLayer::showBalance() {
    _balanceLabel->setString(formatWithEnd(balanceOf(_page.type)));
}

void CurrencyPackagePopupLayer::showNotEnoughMessage() {
    // Shifts the text and icon only once; a repeated call would move them left by shortageShift
    // again. The test of the description covers the icon too, as a page has both or neither. It
    // comes first, so the flag stays unset on a page without them.
    if (!_descriptionText || std::exchange(_showsShortage, true))
        return;
    _descriptionText->setString(_page.shortageText);
    _descriptionText->setColor(shortageRed);
    for (Node* node : std::initializer_list<Node*>{_descriptionText, _iconSprite})
        node->setPositionX(node->getPositionX() - _page.shortageShift);
}

void CurrencyPackagePopupLayer::loadProductList() {
    if (!loadProductListParam(_page.type))
        return;
    std::vector<Item> items = DataUtils::getItemsByTypeForShopAndGift(_page.type);
    // Puts gift items last while keeping the order within each group: sold A, gift B, sold C
    // becomes A, C, B.
    std::ranges::stable_partition(items, [](const Item& item) { return !item.allowGift; });
    for (const Item& item : items) {
        if (item.allowGift && !_giftsAllowed) {
            engine::log("Allow gift, Skip Showing Facebook Request Button");
            continue;
        }
        // Gift tiles show the item's name, and other tiles the page's wording of the amount.
        addTile(createNodeForShopItem(item, item.allowGift ? item.name : _page.amountText(item),
                                      handler(&CurrencyPackagePopupLayer::buyButtonTapped)));
    }
    finishProductList();
}

ShopPackageNode* CurrencyPackagePopupLayer::createNodeForShop(const AppStoreItem& row, CCProductObject* product) {
    // The description has to be worded before the tile can be tapped, because clickBuy sends it as
    // the analytics label.
    product->describe(row.amount, _page.plural);
    ShopPackageNode::Package package = packageOf(row, *product);
    package.image.insert(0, _page.storePictureFolder);
    return ShopPackageNode::create(package, handler(&CurrencyPackagePopupLayer::clickBuy), product);
}

void CurrencyPackagePopupLayer::closeButtonTapped() {
    ScreenSwitch::loadUserInfomation();
    removePopup();
}

void CurrencyPackagePopupLayer::clickBuy(Node* sender) {
    const auto* product = sender->getUserObject<CCProductObject>();
    // Pages that load at the tap show the indicator before the kind of purchase is known, so paths
    // that end early, as in facebookRequest, must hide it again.
    if (_page.loading == Loading::AtTap)
        showLoading();
    // Leaves before the click sound, since buyButtonTapped plays its own and the sound would
    // otherwise start twice.
    if (product->inGame)
        return buyButtonTapped(sender);

    MediaUtils::playEffect("click.mp3");
    if (_page.campaignPlaceId != 0 && !product->campaignUrl.empty())
        return followCampaign(*product);
    // The attempt is tracked whether or not the purchase started, but the AfterStart indicator
    // appears only if it did.
    const bool started = buyFromStore(*product);
    GAHelper::trackAction("shop", _page.storeBuyAction, product->description);
    if (started && _page.loading == Loading::AfterStart)
        showLoading();
}

void CurrencyPackagePopupLayer::followCampaign(const CCProductObject& product) {
    // Drops the cached campaigns of this place, so that the one just followed is not served again
    // from the cache.
    ShopPackageDataUtils::invalidateCacheForRVPlaceId(_page.campaignPlaceId);
    InternetUtils::openUrl(product.campaignUrl);
    // Closes the host rather than just this page.
    host()->removePopup();
}

void CurrencyPackagePopupLayer::buyButtonTapped(Node* sender) {
    MediaUtils::playEffect("click.mp3");
    const auto* product = sender->getUserObject<CCProductObject>();
    // The item is read from the catalogue at the moment of the tap, so its price type and gift
    // setting are current.
    const Item item = product->item();
    // A gift item that also has a price type goes through the normal purchase below; only one
    // without a price is asked from friends.
    if (item.allowGift && item.priceType == ItemType::None)
        return facebookRequest(item);

    if (!checkBalance(item, _page.checkedCurrency)) {
        // The purchase event is tracked only if postBuyRequest accepts the request, so a tap while
        // an earlier call is unanswered is not counted.
        if (_page.logs)
            engine::log("Not Enough Token!");
    } else if (postBuyRequest(requestFor(item))) {
        GAHelper::trackAction("shop", _page.buyAction, product->description);
    } else {
        note(" - Prev API call not responded, skip new call");
    }
}

void CurrencyPackagePopupLayer::buyItemCallback(const ApiResponse& reply) {
    note(fmt::format("::buyItem user info, suc : {}", reply.suc));
    // Read before the base class handles the reply, so that the log can show the balance on both
    // sides of the change. The label is refreshed afterwards for the same reason.
    const int before = balanceOf(_page.type);
    PackagePopupLayer::buyItemCallback(reply);
    showBalance();
    if (_page.logs && reply.succeeded())
        engine::log("Buy item successfully: %s item amount changed from %d to %d", _page.name, before,
                    balanceOf(_page.type));
}

void CurrencyPackagePopupLayer::buyItemErrorCallback(const ApiResponse& reply) {
    if (_page.logs)
        engine::log("Fail to Buy %s, suc : %i", _page.name, reply.suc);
    // Releases the request lock, without which a failed purchase would keep further ones blocked.
    unlockServerReq();
}

void CurrencyPackagePopupLayer::purchaseFinish() {
    showBalance();
    PackagePopupLayer::purchaseFinish();
}

void CurrencyPackagePopupLayer::facebookRequest(const Item& item) {
    note(fmt::format(" - Facebook Requesting item: {}", item.iid));
    if (!InternetUtils::hasInternet()) {
        note(" - No Internet Connection");
        // Each early exit hides the indicator, because no Facebook callback will come to do it.
        hideLoading();
        return;
    }
    if (UserUtils::getFacebookId().empty()) {
        note(" - Facebook is not Connected");
        hideLoading();
        openPopup(GuestFacebookPopupLayer::create(), host(), OverPopupZ, this);
        return;
    }
    // The success callback carries no arguments, so the id is kept for its tracking event. Both
    // fields are set before the request is sent, so even an immediate reply finds them ready.
    _askedItemId = item.iid;
    _asking = true;
    FBUtils::sendAppRequest("Request from Friends",
                            fmt::format("Hey friend, can you send me a {} Package in Merrowdale?", _page.name),
                            UserUtils::getPlayerId(), item.iid, FB_APPREQUEST_TYPE::Ask, this);
    GAHelper::trackAction("freegift", _page.askAction);
}

void CurrencyPackagePopupLayer::fbDidSendRequest() {
    _asking = false;
    hideLoading();
    TrackingUtils::sendFreeGiftEvent(FreeGiftEvent::Asked, _askedItemId);
}

void CurrencyPackagePopupLayer::fbFailedSendRequest() {
    note(" fbFailedSendRequest");
    // Cleared on failure as on success; otherwise isWaiting would go on reporting true.
    _asking = false;
    hideLoading();
}

// The line is appended directly to the class name, so callers begin it with their own separator,
// such as " - " or "::".
void CurrencyPackagePopupLayer::note(const std::string& line) const {
    if (_page.logs)
        engine::log("%sPackagePopupLayer%s", _page.name, line);
}
