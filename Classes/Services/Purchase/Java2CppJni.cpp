#include "Services/Bridges/AlertHelper.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Purchase/StoreReports.h"
#include "engine/platform/Jni.h"

namespace jni = engine::jni;
using Kind = StoreReports::Kind;

namespace {

constexpr int TestOffset = 111;

void deliverList(JNIEnv* env, Kind kind, jint code, jobjectArray keys, jobjectArray values) {
    const auto firsts = jni::toStrings(env, keys);
    auto seconds = jni::toStrings(env, values);
    seconds.resize(firsts.size());
    StoreReport report{code};
    for (std::size_t index = 0; index < firsts.size(); ++index)
        report.entries.emplace_back(firsts[index], seconds[index]);
    StoreReports::shared().deliver(kind, {}, std::move(report));
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_merrowdale_billing_Java2CppJni_onListProductFinished(JNIEnv* env, jclass, jint code,
                                                                                     jobjectArray ids,
                                                                                     jobjectArray details) {
    jni::guard("onListProductFinished", [&] { deliverList(env, Kind::Products, code, ids, details); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_billing_Java2CppJni_onPurchaseFinished(JNIEnv* env, jclass, jint code,
                                                                                  jstring data, jstring signature) {
    jni::guard("onPurchaseFinished", [&] {
        StoreReports::shared().deliver(Kind::Purchase, {},
                                       {code, {{jni::toString(env, data), jni::toString(env, signature)}}});
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_billing_Java2CppJni_onListPurchasedFinished(JNIEnv* env, jclass, jint code,
                                                                                       jobjectArray data,
                                                                                       jobjectArray signatures) {
    jni::guard("onListPurchasedFinished", [&] { deliverList(env, Kind::Purchased, code, data, signatures); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_billing_Java2CppJni_onConsumeFinished(JNIEnv* env, jclass, jint code,
                                                                                 jstring data) {
    jni::guard("onConsumeFinished", [&] { CommonIAPHelper::onConsumeFinished(code, jni::toString(env, data)); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_billing_Java2CppJni_onAlertFinished(JNIEnv*, jclass, jint index) {
    jni::guard("onAlertFinished", [&] { AlertHelper::getSingleton()->onAlertFinished(index); });
}

JNIEXPORT jint JNICALL Java_com_merrowdale_billing_Java2CppJni_test(JNIEnv*, jclass, jint value) {
    return static_cast<jint>(static_cast<std::uint32_t>(value) + TestOffset);
}
}
