/*
 * Declares the static calls by which game code reports screen views, actions and purchases.
 */
#pragma once

#include <cstdint>
#include <string>

/// Analytics, which the Java side sends on.
class GAHelper final {
public:
    GAHelper() = delete;

    static void trackView(const std::string& name);
    // Label and value may be left out; an empty label and a value of 1 are then sent.
    static void trackAction(const std::string& category, const std::string& action, const std::string& label = {},
                            int value = 1);
    static void trackTransaction(const std::string& transactionId, const std::string& productId,
                                 const std::string& productName, std::int64_t priceInMicros,
                                 const std::string& category, int quantity);
};
