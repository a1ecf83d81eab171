/*
 * Starts a store purchase and answers the store's reports. startPurchase() registers this object
 * as the delegate before it buys, so the reports come back here. Success, invalid payment and
 * failure alike set the resume flag and hide the loading indicator; the messages go to the derived
 * class, which decides how to show them.
 */
#include "Popup/Shop/StoreBuyer.h"

#include "AppDelegate.h"
#include "Popup/Common/Message.h"
#include "Services/Purchase/CommonIAPHelper.h"

void StoreBuyer::startPurchase(const std::string& productId) {
    CommonIAPHelper::getSingleton()->setCallBackDelegate(this);
    CommonIAPHelper::getSingleton()->buyProduct(productId);
}

void StoreBuyer::iapCallbackTransactionBuying() {
    GameLayer::showLoading();
}

void StoreBuyer::iapCallbackTransactionSuccess() {
    AppDelegate::setResumeFromIAP(true);
    // Requested before the message is handed over, as showPurchaseSuccess() counts on fresh
    // figures.
    ServerAPIUtils::updateUserInfoFromAPI();
    GameLayer::hideLoading();
    showPurchaseSuccess(
        Message("Purchase Successful", "Your item has been added to your account").button(buttons::btn2S2Green));
}

void StoreBuyer::iapCallbackTransactionSuccessErr() {
    AppDelegate::setResumeFromIAP(true);
    GameLayer::hideLoading();
    showPurchaseProblem(
        Message("Payment", "Payment is invalid, \nplease check and try again.").button(buttons::btn2S2Green));
}

void StoreBuyer::iapCallbackTransactionFail(const char* /*message*/, int code) {
    AppDelegate::setResumeFromIAP(true);
    GameLayer::hideLoading();
    // Other codes end the purchase without a message; the indicator is already hidden by then.
    if (code == StoreCode::BillingUnavailable) {
        showPurchaseProblem(Message::installGooglePlay());
    } else if (code == StoreCode::PaidButUnverified) {
        showPurchaseProblem(
            Message("Payment", "Lost connection to server. Once connected, all purchased items will be added.")
                .button(buttons::btn1S1Green)
                .withoutClose());
    }
}
