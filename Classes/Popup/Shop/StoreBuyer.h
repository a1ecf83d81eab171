#pragma once

#include "Services/Purchase/IAPCallbackDelegateInterface.h"

#include <string>

class Message;

/// Turns the reports of a store purchase into the loading indicator and the messages that every buyer shows.
class StoreBuyer : public MobileGame::IAPCallbackDelegateInterface {
public:
    void iapCallbackTransactionBuying() override;
    void iapCallbackTransactionSuccess() override;
    void iapCallbackTransactionSuccessErr() override;
    void iapCallbackTransactionFail(const char* message, int code) override;

protected:
    void startPurchase(const std::string& productId);

    /// The player's figures are up to date by then.
    virtual void showPurchaseSuccess(const Message& message) = 0;
    virtual void showPurchaseProblem(const Message& message) = 0;
};
