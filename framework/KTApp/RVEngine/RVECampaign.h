#pragma once

#include <string>

/// Another app that the cross-promotion server advertises, and what installing it earns.
struct RVECampaign final {
    /// The server sends a letter, whose meaning is its own business.
    enum TargetAppStatus : int { StatusUnknown = 0, StatusMissing = 1, StatusA = 2, StatusP = 3, StatusI = 4 };

    bool operator==(const RVECampaign&) const = default;

    int campaignId = 0;
    std::string campaignName;
    std::string campaignDescription;
    std::string campaignImage;
    int appId = 0;
    int targetAppId = 0;
    std::string targetAppImage;
    int customType = 0;
    int customId = 0;
    double amount = 0.0;
    TargetAppStatus targetAppStatus = StatusUnknown;
    std::string link;
    int placeId = 0;
    std::string appStoreId;
    std::string refId;
    std::string refCode;
};
