#include "KTApp/RVEngine/RVEngineWrap.h"

#include "KTApp/RVEngine/RVEngine_android.h"

RVEngineWrap::RVEngineWrap() {
    _instance = nullptr;
}

void RVEngineWrap::initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                                 const std::string& appVersion) {
    _instance = RVEngine_android::shareEngine(appId, appKey, serverBase, appVersion);
}

void RVEngineWrap::initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                                 const std::string& appVersion, const std::string& uniqueId) {
    _instance = RVEngine_android::shareEngine(appId, appKey, serverBase, appVersion, uniqueId);
}

void RVEngineWrap::connect(const std::vector<int>&) {
    if (_instance)
        _instance->connect("");
}

void RVEngineWrap::getRVCampaignListWithPlaceId(int placeId, bool showInstalled, RVEngineDelegate* delegate) {
    if (_instance)
        _instance->getRVCampaignListWithPlaceId(placeId, showInstalled, delegate);
}

void RVEngineWrap::rewardCampaignsWithDelegate(RVEngineDelegate* delegate) {
    if (_instance)
        _instance->rewardCampaingnsWithDelegate(delegate);
}

void RVEngineWrap::receiveCampaign(int campaignId, const std::string& rid, const std::string& rcode) {
    if (_instance)
        _instance->receiveCampaign(campaignId, rid, rcode);
}

void RVEngineWrap::removeDelegate(RVEngineDelegate* delegate) {
    // Not through `_instance`: while another facade waits to be initialised, a dying delegate would stay registered.
    if (RVEngine_android* engine = RVEngine_android::shareEngine())
        engine->removeDelegate(delegate);
}

std::string RVEngineWrap::getRVCampaignUrl(int placeId) {
    return _instance ? _instance->getRVCampaignUrl(placeId) : std::string();
}

void RVEngineWrap::clickCampaign(const std::string& link) {
    if (_instance)
        _instance->clickCampaign(link);
}

void RVEngineWrap::clickCampaign(const RVECampaign& campaign, bool popInApp) {
    if (_instance)
        _instance->clickCampaignWithPopInApp(campaign, popInApp);
}

void RVEngineWrap::sendClickPixel(const RVECampaign&) {}

void RVEngineWrap::shutDown() {
    _instance = nullptr;
    RVEngine_android::destroyEngine();
}
