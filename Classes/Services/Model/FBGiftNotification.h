#pragma once

#include <string>

enum class FB_APPREQUEST_TYPE : int { None = 0, Gift = 1, Ask = 2 };

/// A Facebook request that the player received. A `Gift` of a friendship-ticket item is a friendship ticket.
struct FBGiftNotification final {
    std::string fbId; ///< The receiving player's.
    std::string fbReqId;
    int fromPid = 0;
    std::string fromFbId;
    std::string fromFbName;
    int itemId = 0;
    FB_APPREQUEST_TYPE type = FB_APPREQUEST_TYPE::None;
    int createTime = 0; ///< When it was stored.
};
