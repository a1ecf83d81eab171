#pragma once

#include "Services/Purchase/IAPCallbackDelegateInterface.h"
#include "Services/Purchase/ProductDelegate.h"

#include <memory>
#include <string>

/// Sells products for real money: the store takes the payment, the game server credits it, and only then is it
/// consumed at the store. Whatever is paid and not yet consumed is taken up again by `resumePurchase`.
class CommonIAPHelper final {
public:
    [[nodiscard]] static CommonIAPHelper* getSingleton();

    /// The latest caller hears the purchase events, for as long as it exists.
    void setCallBackDelegate(MobileGame::IAPCallbackDelegateInterface* delegate);
    [[nodiscard]] MobileGame::IAPCallbackDelegateInterface* getCallBackDelegate() const;

    /// Does nothing without a player, or while another purchase runs.
    void buyProduct(const std::string& productId);
    /// Fetches the prices when they are stale; otherwise tells the delegate, which may be null, at once.
    void updateListWithDelegate(ProductDelegate* delegate);
    void resumePurchase();

private:
    struct State;

    CommonIAPHelper();
    ~CommonIAPHelper();

    std::unique_ptr<State> _state;
};
