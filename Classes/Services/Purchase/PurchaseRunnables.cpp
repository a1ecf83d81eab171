#include "Services/Purchase/PurchaseRunnables.h"

#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Purchase/Cpp2JavaJni.h"
#include "Services/Purchase/StoreReports.h"
#include "Services/ScreenHooks.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Server/ServerAPIUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using Buyer = MobileGame::IAPCallbackDelegateInterface;
using Kind = StoreReports::Kind;

namespace {

/// The buyer is looked up when the event arrives: the screen may have closed meanwhile.
void tellBuying() {
    CommonIAPHelper::getSingleton()->getCallBackDelegate().call(&Buyer::iapCallbackTransactionBuying);
}

/// A buyer that is gone can neither hide the loading indicator that it showed nor have the new figures shown.
template <class Method, class... Args>
std::function<void()> tellOutcome(bool credited, Method event, Args... args) {
    return [=] {
        if (CommonIAPHelper::getSingleton()->getCallBackDelegate().call(event, args...))
            return;
        ScreenHooks::current().hideLoading();
        if (credited)
            ScreenHooks::current().refreshUserInfoForResumePurchase();
    };
}

void applyPrices(const StoreReport& report, std::vector<AppStoreItem>& products) {
    for (const auto& [productId, detailsText] : report.entries) {
        const auto details = JsonReader::parse(detailsText);
        if (!details)
            return;
        if (const auto product = std::ranges::find(products, productId, &AppStoreItem::pid); product != products.end())
            product->price = JsonReader(*details)["price"].asString();
    }
}

void storeProducts(const std::vector<AppStoreItem>& products) {
    try {
        DataUtils::insertOrUpdateAppStoreItem(products);
        const bool incomplete = DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo();
        ShopPackageDataUtils::setLastUpdateTs(ShopPackageDataUtils::PackageType::InAppPurchase,
                                              incomplete ? 0 : engine::Clock::nowSeconds());
    } catch (const std::exception& error) {
        engine::log("The store's prices were not saved: %s", error.what());
    }
}

} // namespace

std::function<void()> ListProductRunnable::run() const {
    std::vector<AppStoreItem> products = ServerAPIUtils::getIabProductList();
    std::vector<std::string> productIds;
    std::ranges::transform(products, std::back_inserter(productIds), &AppStoreItem::pid);

    const auto report =
        StoreReports::shared().await(Kind::Products, {}, [&] { return Cpp2JavaJni::listProduct(billing, productIds); });
    if (engine::Workers::stopping())
        return {};
    if (report)
        applyPrices(*report, products);
    storeProducts(products);
    return [slot = delegate] { slot.call(&ProductDelegate::receiveProduct); };
}

std::function<void()> PurchaseRunnable::run() const {
    const std::string payload = ServerAPIUtils::generatePurchasePayload(productId);
    const auto report = StoreReports::shared().await(Kind::Purchase, {}, [&] {
        const bool asked = Cpp2JavaJni::purchase(billing, productId, payload.empty() ? "payload" : payload);
        ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(tellBuying);
        return asked;
    });
    if (const int code = report ? report->code : StoreCode::BillingUnavailable; code != StoreCode::Success)
        return tellOutcome(false, &Buyer::iapCallbackTransactionFail, "Not paid, user cancel or error", code);

    const auto& [data, signature] = report->entries.at(0);
    switch (CommonIAPHelper::getSingleton()->verifyAndConsumePurchase(data, signature)) {
    case CommonIAPHelper::Settlement::Done:
    // The player has the goods, though the store would not close the purchase: the next login does.
    case CommonIAPHelper::Settlement::CreditedNotConsumed:
        return tellOutcome(true, &Buyer::iapCallbackTransactionSuccess);
    case CommonIAPHelper::Settlement::Unverified:
        return tellOutcome(false, &Buyer::iapCallbackTransactionFail, "Paid, connection error, retry later",
                           StoreCode::PaidButUnverified);
    default:
        return tellOutcome(false, &Buyer::iapCallbackTransactionSuccessErr);
    }
}

std::function<void()> ResumePurchaseRunnable::run() const {
    const auto report =
        StoreReports::shared().await(Kind::Purchased, {}, [&] { return Cpp2JavaJni::listPurchased(billing); });
    if (!report || report->code != StoreCode::Success || report->entries.empty())
        return {};
    for (const auto& [data, signature] : report->entries)
        CommonIAPHelper::getSingleton()->verifyAndConsumePurchase(data, signature);
    return [] { ScreenHooks::current().refreshUserInfoForResumePurchase(); };
}
