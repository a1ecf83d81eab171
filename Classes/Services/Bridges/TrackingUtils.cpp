/*
 * Sends tracking events to the game server as track/add requests, with their details in a JSON
 * field. A launch must first claim the current UTC day, while free gift events go out on each
 * call.
 */
#include "Services/Bridges/TrackingUtils.h"

#include "Services/PlayerState/UUIDHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/ServerAPIUtils.h"
#include "engine/core/Clock.h"

namespace {

/// True for the first caller of a UTC day. The GL thread and the push thread may ask at the same moment.
bool claimLaunchOfTheDay() {
    // One mutex for all callers: reading the last time and storing the new one must be a single
    // step, or two threads could both claim the day.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const auto now = engine::Clock::nowSeconds();
    const int lastSent = UserUtils::getTrackLaunchLastSentTs();
    // Division leaves whole days, so second 86399 is day 0 and 86400 is day 1. A clock set back to
    // an earlier day claims nothing.
    if (lastSent > 0 && lastSent / engine::Clock::secondsPerDay >= now / engine::Clock::secondsPerDay)
        return false;
    UserUtils::setTrackLaunchLastSentTs(static_cast<int>(now));
    return true;
}

} // namespace

void TrackingUtils::sendLaunchEvent() {
    if (claimLaunchOfTheDay())
        ServerAPIUtils::postAsync(ApiRequest("track", "add")
                                      .param("type", "launch")
                                      .json("param", jsonObject({{"open_udid", MobileGame::UUIDHelper::getUUID()}})));
}

void TrackingUtils::sendFreeGiftEvent(FreeGiftEvent event, int itemId) {
    ServerAPIUtils::postAsync(freeGiftRequest(event, itemId));
}

// The event travels as its number, so GiftSent goes out as 3.
ApiRequest TrackingUtils::freeGiftRequest(FreeGiftEvent event, int itemId) {
    return playerRequest("track", "add")
        .param("type", "free_gift")
        .json("param", jsonObject({{"type", static_cast<int>(event)}, {"item_id", itemId}}));
}
