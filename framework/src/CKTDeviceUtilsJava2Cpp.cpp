#include "src/CKTDeviceUtilsJava2Cpp.h"

#include "Generic/src/IKTDeviceUtils.h"
#include "Generic/src/KTLoggerUtil.h"
#include "engine/platform/Jni.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace KTFramework {
namespace {

constexpr auto logSource = "CKTDeviceUtilsJava2Cpp";

// Never held while a handler is called: the handler may open alerts, destroy itself, or wait for threads that do.
std::mutex pendingLock;
std::condition_variable answerEnded;
std::map<int, IKTDeviceUtilsHandler*> pending;
int lastToken = 0;
// The handlers that are hearing their answer, and the threads that tell them.
std::vector<std::pair<IKTDeviceUtilsHandler*, std::thread::id>> answering;

bool isAnsweredElsewhere(const IKTDeviceUtilsHandler* handler) {
    return std::ranges::any_of(answering, [handler](const auto& entry) {
        return entry.first == handler && entry.second != std::this_thread::get_id();
    });
}

/// Marks the handler as hearing its answer on this thread, for as long as it lives. Made under `pendingLock`.
class Answering final {
public:
    explicit Answering(IKTDeviceUtilsHandler* handler) : _entry(handler, std::this_thread::get_id()) {
        answering.push_back(_entry);
    }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
    ~Answering() {
        {
            const std::lock_guard lock(pendingLock);
            answering.erase(std::ranges::find(answering, _entry));
        }
        answerEnded.notify_all();
    }

private:
    std::pair<IKTDeviceUtilsHandler*, std::thread::id> _entry;
};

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
    std::unique_lock lock(pendingLock);
    std::erase_if(pending, [handler](const auto& entry) { return entry.second == handler; });
    // A handler that destroys itself while it hears its answer is not waited for.
    answerEnded.wait(lock, [handler] { return !isAnsweredElsewhere(handler); });
}

void CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(int token, int buttonIndex) {
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent BEGIN");
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent() addrCallback=%d, buttonIdx=%d", token, buttonIndex);
    std::unique_lock lock(pendingLock);
    if (const auto entry = pending.extract(token)) {
        const Answering answer(entry.mapped());
        lock.unlock();
        entry.mapped()->OnAlertViewEvent(buttonIndex);
    }
    KT_LOG(Debug, "CKTDeviceUTilsJava2Cpp::OnAlertViewEvent END");
}

} // namespace KTFramework

extern "C" JNIEXPORT void JNICALL
Java_com_merrowdale_framework_CKTDeviceUtilsJava2Cpp_OnAlertViewEvent(JNIEnv*, jclass, jint token, jint buttonIndex) {
    engine::jni::guard("OnAlertViewEvent",
                       [=] { KTFramework::CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(token, buttonIndex); });
}
