#pragma once

#include "Services/Purchase/IAPCallbackDelegateInterface.h"
#include "Services/Purchase/ProductDelegate.h"
#include "Services/Purchase/StoreCode.h"

#include <atomic>
#include <memory>
#include <string>

class KtJniHelper;

/// Sells products for real money: the store takes the payment, the game server credits it, and only then is it
/// consumed at the store. Whatever is paid and not yet consumed is taken up again by `resumePurchase`.
class CommonIAPHelper final {
public:
    enum class Settlement {
        Done = 1,
        Unverified = 0, ///< Left unconsumed, to be tried again.
        Rejected = -1,
        CreditedNotConsumed = -2,
        RejectedNotConsumed = -3,
    };

    [[nodiscard]] static CommonIAPHelper* getSingleton();

    /// The latest caller hears the purchase events, for as long as it exists.
    void setCallBackDelegate(MobileGame::IAPCallbackDelegateInterface* delegate) { _delegate = delegate; }
    [[nodiscard]] const DelegateSlot<MobileGame::IAPCallbackDelegateInterface>& getCallBackDelegate() const {
        return _delegate;
    }

    /// Does nothing without a player, or while another purchase runs.
    void buyProduct(const std::string& productId);
    /// Fetches the prices when they are stale; otherwise tells the delegate, which may be null, at once.
    void updateListWithDelegate(ProductDelegate* delegate);
    void resumePurchase();

    /// These two block, and are for the purchase workers.
    Settlement verifyAndConsumePurchase(const std::string& data, const std::string& signature);
    bool consumePurchase(const std::string& data);
    static void onConsumeFinished(int code, const std::string& data);

private:
    CommonIAPHelper();
    ~CommonIAPHelper();

    std::unique_ptr<const KtJniHelper> _billing;
    DelegateSlot<MobileGame::IAPCallbackDelegateInterface> _delegate;
    std::atomic<int> _playerId;
    std::atomic<bool> _listing = false;
    std::atomic<bool> _buying = false;
    std::atomic<bool> _resuming = false;
};
