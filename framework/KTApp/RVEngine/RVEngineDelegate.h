#pragma once

#include "KTApp/RVEngine/RVECampaign.h"

#include <vector>

/// Receives campaign lists, usually on the HTTP job worker: hand them to the GL thread before touching a screen.
/// A delegate calls `RVEngineWrap::removeDelegate` at the start of its destructor.
class RVEngineDelegate {
public:
    virtual ~RVEngineDelegate() = default;

    virtual void receiveRewardCampaigns(std::vector<RVECampaign> /*campaigns*/, int /*httpStatus*/, bool /*failed*/) {}
    virtual void receiveRVCampaigns(std::vector<RVECampaign> /*campaigns*/, int /*httpStatus*/, bool /*failed*/) {}
};
