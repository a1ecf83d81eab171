#pragma once

#include "Services/Model/FBFriend.h"
#include "Services/Model/FBGiftNotification.h"

#include <vector>

struct Item;

/// What the gift center lists and says.
namespace gifts {

/// The kind of row that proposes a free gift. Unlike gifts and asks, it is never stored.
inline constexpr FB_APPREQUEST_TYPE suggestion{3};
inline constexpr int freeGiftItemId = 160401;
inline constexpr std::size_t maxSuggestions = 21;
inline constexpr std::size_t dailyLimit = 50;

struct AnalyticsEvent final {
    std::string action;
    std::string label = {};
};

/// A row for each of the first friends who have not had a gift today.
[[nodiscard]] std::vector<FBGiftNotification> suggestionsFor(const std::string& ownFbId,
                                                             const std::vector<FBFriend>& friends,
                                                             const std::vector<std::string>& sentToday);

[[nodiscard]] std::string rowText(const FBGiftNotification& row, const Item& item);
/// What the friend reads.
[[nodiscard]] std::string sendMessage(const Item& item);

[[nodiscard]] AnalyticsEvent acceptEvent(const Item& item);
[[nodiscard]] AnalyticsEvent sendEvent(const Item& item);

} // namespace gifts
