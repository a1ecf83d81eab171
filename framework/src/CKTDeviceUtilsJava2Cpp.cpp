#include "src/CKTDeviceUtilsJava2Cpp.h"

#include "Generic/src/IKTDeviceUtils.h"
#include "Generic/src/KTLoggerUtil.h"
#include "engine/platform/Jni.h"

#include <map>
#include <mutex>

namespace KTFramework {
namespace {

constexpr auto logSource = "CKTDeviceUtilsJava2Cpp";

// Held while a handler is called, and so recursive: the handler may open another alert or destroy itself.
std::recursive_mutex pendingLock;
std::map<int, IKTDeviceUtilsHandler*> pending;
int lastToken = 0;

} // namespace

IKTDeviceUtilsHandler::~IKTDeviceUtilsHandler() {
    CKTDeviceUtilsJava2Cpp::RemoveHandler(this);
}

int CKTDeviceUtilsJava2Cpp::AddHandler(IKTDeviceUtilsHandler* handler) {
    const std::lock_guard lock(pendingLock);
    ++lastToken;
    if (handler)
        pending[lastToken] = handler;
    return lastToken;
}

void CKTDeviceUtilsJava2Cpp::RemoveHandler(IKTDeviceUtilsHandler* handler) {
    const std::lock_guard lock(pendingLock);
    std::erase_if(pending, [handler](const auto& entry) { return entry.second == handler; });
}

void CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(int token, int buttonIndex) {
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent BEGIN");
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent() addrCallback=%d, buttonIdx=%d", token, buttonIndex);
    const std::lock_guard lock(pendingLock);
    if (const auto entry = pending.extract(token))
        entry.mapped()->OnAlertViewEvent(buttonIndex);
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent END");
}

} // namespace KTFramework

extern "C" JNIEXPORT void JNICALL
Java_com_merrowdale_framework_CKTDeviceUtilsJava2Cpp_OnAlertViewEvent(JNIEnv*, jclass, jint token, jint buttonIndex) {
    engine::jni::guard("OnAlertViewEvent",
                       [=] { KTFramework::CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(token, buttonIndex); });
}
