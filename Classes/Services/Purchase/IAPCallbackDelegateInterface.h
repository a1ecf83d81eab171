#pragma once

#include "Services/Server/DelegateSlot.h"

namespace MobileGame {

/// What a buying screen hears of its purchase, on the GL thread.
class IAPCallbackDelegateInterface : public SlotDelegate {
public:
    virtual void iapCallbackTransactionBuying() = 0;
    /// Credited by the server, even where the store has yet to close the purchase.
    virtual void iapCallbackTransactionSuccess() = 0;
    /// Paid, but the server turned it down.
    virtual void iapCallbackTransactionSuccessErr() = 0;
    /// The code is the store's (see StoreCode), or 0 for a paid purchase that the next login will verify.
    virtual void iapCallbackTransactionFail(const char* message, int code) = 0;

    virtual void iapCallbackRestoredPurchaseItemSuccess(const char* /*productId*/) {}
    virtual void iapCallbackRestoredPurchaseItemFail(const char* /*productId*/) {}
    virtual void iapCallbackRestoredPurchasesSuccess() {}
    virtual void iapCallbackRestoredPurchasesFail(const char* /*message*/, int /*code*/) {}
};

} // namespace MobileGame
