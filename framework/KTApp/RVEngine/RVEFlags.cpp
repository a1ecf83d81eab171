/*
 * Keeps a few flags of the cross-promotion engine in the shared settings store. Every access goes
 * through `read` or `write`, which look the store up each time and tolerate its absence: reads
 * then give false or zero, and writes do nothing.
 */
#include "KTApp/RVEngine/RVEFlags.h"

#include "Generic/src/KTException.h"
#include "Generic/src/KTLoggerUtil.h"
#include "Generic/src/KTUtility.h"
#include "engine/core/Clock.h"

namespace RVEFlags {
namespace {

using namespace KTFramework;

constexpr auto logSource = "RVEFlags";

template <class Value>
Value read(bool (IKTUserDefault::*get)(int, Value&), RVEKey key) {
    // Stays false or 0.0 when the key is missing, because the getter then leaves it alone and its
    // result is ignored.
    Value value{};
    if (IKTUserDefault* store = Singleton<KTUtility>::Instance()->userDefault.get())
        (store->*get)(key, value);
    return value;
}

template <class Value>
void write(bool (IKTUserDefault::*set)(int, Value), RVEKey key, Value value) try {
    if (IKTUserDefault* store = Singleton<KTUtility>::Instance()->userDefault.get())
        (store->*set)(key, value);
} catch (const KTException& error) {
    // A refused write is logged and dropped, so callers carry on without learning of it.
    KT_LOG(Error, "Key %d is not saved: %s", key, error.displayText().c_str());
}

void setRewardStop(bool stopped, double until) {
    write(&IKTUserDefault::SetBool, RVE_KEY_STOP_GET_REWARD, stopped);
    write(&IKTUserDefault::SetDouble, RVE_KEY_NEXT_REWARD_TIMESTAMP, until);
}

} // namespace

bool hasConnected() {
    return read(&IKTUserDefault::GetBool, RVE_KEY_CONNECT_SUCCESS);
}

void setConnected() {
    write(&IKTUserDefault::SetBool, RVE_KEY_CONNECT_SUCCESS, true);
}

bool rewardListIsStopped() {
    // Needs both the flag and a future time: with a stop until 1000, it holds at 999 and has
    // lapsed at 1000, without anyone clearing the flag.
    return read(&IKTUserDefault::GetBool, RVE_KEY_STOP_GET_REWARD) &&
           read(&IKTUserDefault::GetDouble, RVE_KEY_NEXT_REWARD_TIMESTAMP) >
               static_cast<double>(engine::Clock::nowSeconds());
}

void stopRewardListUntil(double unixSeconds) {
    setRewardStop(true, unixSeconds);
}

void allowRewardList() {
    setRewardStop(false, 0.0);
}

} // namespace RVEFlags
