#pragma once

enum RVEKey : int {
    RVE_KEY_STOP_GET_REWARD = 1,
    RVE_KEY_NEXT_REWARD_TIMESTAMP = 2, ///< Unix seconds.
    RVE_KEY_CONNECT_SUCCESS = 3,
};

/// What the engine remembers between runs, in the store registered with `KTUtility`. A store that is missing or
/// cannot be written only costs a request that could have been saved, so nothing here fails.
namespace RVEFlags {

[[nodiscard]] bool hasConnected();
void setConnected();

[[nodiscard]] bool rewardListIsStopped();
void stopRewardListUntil(double unixSeconds);
void allowRewardList();

} // namespace RVEFlags
