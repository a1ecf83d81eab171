#pragma once

#include "Services/Purchase/ProductDelegate.h"

#include <string>

class KtJniHelper;

// Each `run` blocks its worker, and gives what is to be done on the GL thread afterwards, if anything.

/// Has the store price the server's products, and stores them.
struct ListProductRunnable final {
    [[nodiscard]] std::function<void()> run() const;

    const KtJniHelper& billing;
    DelegateSlot<ProductDelegate> delegate;
};

/// One purchase, from the payload to the consumption.
struct PurchaseRunnable final {
    [[nodiscard]] std::function<void()> run() const;

    const KtJniHelper& billing;
    std::string productId;
};

/// Settles the purchases that were paid and never consumed.
struct ResumePurchaseRunnable final {
    [[nodiscard]] std::function<void()> run() const;

    const KtJniHelper& billing;
};
