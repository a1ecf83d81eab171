/*
 * Passes billing requests to a Java object over JNI. KtJniHelper fetches that object once, when it
 * is built, and each request then goes through callBridge with its method name and arguments.
 */
#include "Services/Purchase/Cpp2JavaJni.h"

namespace {

constexpr engine::jni::Class billing("com/merrowdale/billing/Cpp2JavaJni");

template <class... Args>
bool callBridge(const KtJniHelper& helper, const char* method, const Args&... args) {
    // Without a Java object this gives false and calls nothing. Methods are found by name at run
    // time, so the strings below must match the Java side.
    return helper.bridge() && helper.bridge().tryCall(method, args...);
}

} // namespace

KtJniHelper::KtJniHelper() : _bridge(billing.call<engine::jni::Object>("getCpp2JavaObject")) {}

bool Cpp2JavaJni::listProduct(const KtJniHelper& helper, const std::vector<std::string>& productIds) {
    return callBridge(helper, "listProduct", productIds);
}

bool Cpp2JavaJni::purchase(const KtJniHelper& helper, const std::string& productId, const std::string& payload) {
    return callBridge(helper, "purchase", productId, payload);
}

bool Cpp2JavaJni::listPurchased(const KtJniHelper& helper) {
    return callBridge(helper, "listPurchased");
}

bool Cpp2JavaJni::consume(const KtJniHelper& helper, const std::string& data) {
    return callBridge(helper, "consume", data);
}
