/*
 * Passes analytics calls on to one Java class over JNI, with the arguments unchanged and in the
 * order given.
 */
#include "Services/Bridges/GAHelper.h"

#include "engine/platform/Jni.h"

namespace {
constexpr engine::jni::Class controller("com/merrowdale/GaController");
}

void GAHelper::trackView(const std::string& name) {
    controller.call("trackView", name);
}

void GAHelper::trackAction(const std::string& category, const std::string& action, const std::string& label,
                           int value) {
    controller.call("trackEvent", category, action, label, value);
}

void GAHelper::trackTransaction(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, std::int64_t priceInMicros, const std::string& category,
                                int quantity) {
    // The price is a 64-bit count of micros, so 1.99 travels as 1990000; an int would overflow at
    // about 2147 currency units.
    controller.call("trackTransaction", transactionId, productId, productName, priceInMicros, category, quantity);
}
