#pragma once

#include "engine/platform/Jni.h"

/// Holds the Java side's billing bridge.
class KtJniHelper final {
public:
    KtJniHelper();

    [[nodiscard]] const engine::jni::Object& bridge() const { return _bridge; }

private:
    engine::jni::Object _bridge;
};

/// The calls into the billing bridge. Each is answered with one report, unless it gives false.
class Cpp2JavaJni final {
public:
    Cpp2JavaJni() = delete;

    static bool listProduct(const KtJniHelper& helper, const std::vector<std::string>& productIds);
    static bool purchase(const KtJniHelper& helper, const std::string& productId, const std::string& payload);
    static bool listPurchased(const KtJniHelper& helper);
    static bool consume(const KtJniHelper& helper, const std::string& data);
};
