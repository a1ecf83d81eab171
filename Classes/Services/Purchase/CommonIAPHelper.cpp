/*
 * Runs buying, price listing and resuming on worker threads, at most one of each kind at a time,
 * and hands their outcomes to the GL thread. A purchase worker settles a payment through
 * verifyAndConsumePurchase, which asks the game server first and the store second. Consumption is
 * answered separately: consumePurchase waits until onConsumeFinished delivers the report for the
 * same purchase data.
 */
#include "Services/Purchase/CommonIAPHelper.h"

#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UUIDHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/Cpp2JavaJni.h"
#include "Services/Purchase/PurchaseRunnables.h"
#include "Services/Purchase/StoreReports.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Server/ServerAPIUtils.h"

namespace {

/// Starts the runnable unless one of its kind is at work. The flag drops before the outcome is queued, so that
/// whoever hears the outcome can start the next one at once.
template <class Runnable>
bool startAlone(std::atomic<bool>& running, Runnable runnable) {
    // Reads and raises the flag in one step, so two threads cannot both find it down. The worker
    // keeps a reference to it, so the flag must outlive the worker.
    if (running.exchange(true))
        return false;
    const bool started = engine::Workers::start([&running, runnable = std::move(runnable)] {
        std::function<void()> outcome;
        try {
            outcome = runnable.run();
        } catch (...) {
            // Without this a runnable that throws would leave the flag up, and its kind could not
            // start again.
            running = false;
            throw;
        }
        running = false;
        if (outcome)
            ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(std::move(outcome));
    });
    if (!started)
        running = false;
    return started;
}

} // namespace

CommonIAPHelper::CommonIAPHelper() : _billing(std::make_unique<KtJniHelper>()), _playerId(UserUtils::getPlayerId()) {}

CommonIAPHelper::~CommonIAPHelper() = default;

CommonIAPHelper* CommonIAPHelper::getSingleton() {
    // Never destroyed: its workers may outlast the statics.
    static auto* instance = new CommonIAPHelper();
    return instance;
}

void CommonIAPHelper::buyProduct(const std::string& productId) {
    // Kept for the worker, which reads it in verifyAndConsumePurchase. A failed lookup gives -1,
    // which the check below refuses.
    _playerId = UserUtils::getPlayerId();
    if (_playerId > 0)
        startAlone(_buying, PurchaseRunnable{*_billing, productId});
}

void CommonIAPHelper::updateListWithDelegate(ProductDelegate* delegate) {
    const DelegateSlot<ProductDelegate> slot(delegate);
    const bool stale = ShopPackageDataUtils::needRefreshCache(ShopPackageDataUtils::PackageType::InAppPurchase);
    // When a listing is already running, the delegate is told at once and does not wait for that
    // fetch.
    if (!stale || !startAlone(_listing, ListProductRunnable{*_billing, slot}))
        slot.call(&ProductDelegate::receiveProduct);
}

void CommonIAPHelper::resumePurchase() {
    _playerId = UserUtils::getPlayerId();
    startAlone(_resuming, ResumePurchaseRunnable{*_billing});
}

CommonIAPHelper::Settlement CommonIAPHelper::verifyAndConsumePurchase(const std::string& data,
                                                                      const std::string& signature) {
    // Read once, so that the check and the request use the same player even if another call
    // changes _playerId meanwhile.
    const int playerId = _playerId;
    if (playerId <= 0)
        return Settlement::Unverified;
    switch (ServerAPIUtils::verifyPurchase(data, signature, playerId, MobileGame::UUIDHelper::getUUID())) {
    case ServerAPIUtils::Unverified:
    case ServerAPIUtils::Unreadable:
        // An unreadable answer proves nothing either way, so the purchase stays unconsumed and
        // resumePurchase can try it again.
        return Settlement::Unverified;
    case ServerAPIUtils::Credited:
    case ServerAPIUtils::AlreadyCredited:
        // A purchase credited earlier whose consumption failed comes back as AlreadyCredited and
        // only needs consuming.
        return consumePurchase(data) ? Settlement::Done : Settlement::CreditedNotConsumed;
    default:
        // Any other verdict is a refusal. The purchase is consumed all the same, so that it is not
        // taken up again.
        return consumePurchase(data) ? Settlement::Rejected : Settlement::RejectedNotConsumed;
    }
}

bool CommonIAPHelper::consumePurchase(const std::string& data) {
    const auto report = StoreReports::shared().await(StoreReports::Kind::Consumption, data,
                                                     [&] { return Cpp2JavaJni::consume(*_billing, data); });
    // A missing report counts as a failure, just like a code other than Success.
    return report && report->code == StoreCode::Success;
}

void CommonIAPHelper::onConsumeFinished(int code, const std::string& data) {
    StoreReports::shared().deliver(StoreReports::Kind::Consumption, data, {code});
}
