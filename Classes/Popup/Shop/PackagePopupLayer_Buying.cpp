/*
 * Takes a purchase along one of two routes: the game's own server, for items paid from the
 * player's balance, or the store. Requests to the server share one lock and the loading indicator;
 * postBuyRequest takes both, and the reply or the error gives both back through unlockServerReq.
 * Store purchases end in showPurchaseSuccess or showPurchaseProblem.
 */
#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/PackagePopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/PlayerState/UserUtils.h"
#include "StackZ.h"

bool PackagePopupLayer::checkBalance(const Item& item, ItemType currency) {
    const int shortfall = item.price - balanceOf(currency);
    // Only an item priced in this currency can fall short: with price 50 and balance 30 the alert
    // names 20, with balance 50 the purchase goes on.
    if (item.priceType != currency || shortfall <= 0)
        return true;
    MediaUtils::playEffect("click.mp3");
    _lackItemAlert.setPopupParent(host(), shop());
    _lackItemAlert.popAlert(currency, shortfall);
    return false;
}

ApiRequest PackagePopupLayer::buyRequest(const Item& item) {
    return playerRequest("item", "buy").json("iid", item.iid).getUserInfo();
}

bool PackagePopupLayer::postBuyRequest(const ApiRequest& request) {
    // Reads the old state and takes the lock in one step, so a second tap before the reply sends
    // nothing.
    if (!std::exchange(_serverReqUnlocked, false))
        return false;
    showLoading();
    post(request, &PackagePopupLayer::buyItemCallback, &PackagePopupLayer::buyItemErrorCallback);
    return true;
}

void PackagePopupLayer::buyItemCallback(const ApiResponse& reply) {
    UserUtils::setUserInfo(reply.getinfo);
    ScreenSwitch::loadUserInfomation();
    unlockServerReq();
}

void PackagePopupLayer::buyItemErrorCallback(const ApiResponse& /*reply*/) {
    unlockServerReq();
}

void PackagePopupLayer::unlockServerReq() {
    _serverReqUnlocked = true;
    hideLoading();
}

bool PackagePopupLayer::buyFromStore(const CCProductObject& product) {
    if (!product.hasPrice()) {
        hideLoading();
        showPurchaseProblem(Message::installGooglePlay());
        return false;
    }
    startPurchase(product.productId);
    return true;
}

void PackagePopupLayer::purchaseFinish() {
    ScreenSwitch::loadUserInfomation();
}

void PackagePopupLayer::showPurchaseSuccess(const Message& message) {
    // Inside the shop, the shop and not this page is the message's callback delegate.
    PopupCallbackDelegate* opener = shop();
    message.open(host(), MessageZ, opener ? opener : this);
    purchaseFinish();
}

void PackagePopupLayer::showPurchaseProblem(const Message& message) {
    message.open(host(), MessageZ);
}
