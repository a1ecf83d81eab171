#pragma once

#include "KTApp/RVEngine/RVEngineDelegate.h"

#include <string>
#include <vector>

class RVEngine_android;

/// The screens' way to the one cross-promotion engine of the process. For the GL thread.
/// Constructing a facade disconnects them all until one is initialised; meanwhile their operations do nothing.
class RVEngineWrap {
public:
    RVEngineWrap();
    virtual ~RVEngineWrap() = default;

    /// Only the first call of the process sets the engine up; later ones join it and their arguments are ignored.
    void initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                       const std::string& appVersion);
    void initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                       const std::string& appVersion, const std::string& uniqueId);

    void connect(const std::vector<int>& ignored = {});
    void getRVCampaignListWithPlaceId(int placeId, bool showInstalled, RVEngineDelegate* delegate);
    void rewardCampaignsWithDelegate(RVEngineDelegate* delegate);
    void receiveCampaign(int campaignId, const std::string& rid, const std::string& rcode);
    /// Once this returns, the delegate is not being called and will not be called again.
    void removeDelegate(RVEngineDelegate* delegate);

    [[nodiscard]] std::string getRVCampaignUrl(int placeId);
    void clickCampaign(const std::string& link);
    void clickCampaign(const RVECampaign& campaign, bool popInApp);
    void sendClickPixel(const RVECampaign& campaign);

    /// Breaks off a request in flight and destroys the engine. The host calls it before the process exits.
    static void shutDown();

private:
    static inline RVEngine_android* _instance = nullptr;
};
