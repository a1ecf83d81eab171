#include "KTApp/RVEngine/RVEngine_android.h"

#include "Generic/src/KTLoggerUtil.h"
#include "Generic/src/KTUtility.h"
#include "KTApp/RVEngine/RVEFlags.h"

#include <Poco/String.h>
#include <fmt/format.h>
#include <json/json.h>

#include <cstdlib>

using namespace KTFramework;

namespace {

constexpr auto sdkVersion = "1.7.0";
constexpr int httpOk = 200;

Json::Value deviceInfo(IKTDeviceUtils& device, const std::string& uniqueId) {
    Json::Value info;
    info["openudid"] = uniqueId;
    info["secureudid"] = device.GetSecureUDID();
    info["mac"] = device.GetMACID();
    info["mac_sha1"] = device.GetSHA1MacAddress();
    info["model"] = device.GetDeviceModel();
    info["sys_name"] = "Android";
    info["sys_version"] = device.GetOSVersion();
    for (const char* name : {"ori", "udid", "idfa", "jail"})
        info[name] = "0";
    return info;
}

} // namespace

std::unique_ptr<RVEngine_android> RVEngine_android::s_pInstance;

RVEngine_android* RVEngine_android::shareEngine(const std::string& appId, const std::string& appKey,
                                                const std::string& serverBase, const std::string& appVersion,
                                                const std::string& uniqueId) {
    if (!s_pInstance) {
        if (!uniqueId.empty())
            KT_LOG(Debug, "openudid:%s", uniqueId.c_str());
        s_pInstance = std::make_unique<RVEngine_android>();
        s_pInstance->initWithAppId(appId, appKey, serverBase, appVersion, uniqueId);
        // Registered after the store's statics exist, so that at exit the worker ends before they do.
        std::atexit(destroyEngine);
    }
    return s_pInstance.get();
}

void RVEngine_android::destroyEngine() {
    if (!s_pInstance)
        return;
    // Waits for a delegate that is being called, which may still be using the engine.
    s_pInstance->setDelegate(nullptr);
    s_pInstance.reset();
    Singleton<KTUtility>::Instance()->userDefault.reset();
}

void RVEngine_android::initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                                     const std::string& appVersion, const std::string& uniqueId) {
    _helper.initKTUserDefault();
    const bool hasStore = Singleton<KTUtility>::Instance()->userDefault != nullptr;
    KT_LOG(Debug, "%s", hasStore ? "UserDefault is created." : "UserDefault is not created.");
    _appId = appId;
    _appKey = appKey;
    _serverBase = serverBase;
    _appVersion = appVersion;
    _uniqueId = uniqueId;
    _jailBroken = _deviceUtils.IsJailBroken();
}

void RVEngine_android::connect(const std::string&) {
    KT_LOG(Debug, "Start Connect");
    if (RVEFlags::hasConnected()) {
        KT_LOG(Debug, "RVEnigne has success connection. Skip it.");
        return;
    }
    KT_LOG(Debug, "Checked Success flag");
    post(RVE_CONNECT_TYPE_CONNECT, "/r/connect.php", {"action", "connect"});
    KT_LOG(Debug, "Added vector and gen Dict");
    KT_LOG(Debug, "End with Success");
}

void RVEngine_android::rewardCampaingnsWithDelegate(RVEngineDelegate* delegate) {
    setDelegate(delegate);
    if (RVEFlags::rewardListIsStopped()) {
        KT_LOG(Debug, "Skip Get Reward Campaigns. Return empty list.");
        deliver(RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS, {}, httpOk, false);
        return;
    }
    post(RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS, "/r/claim.php", {"action", "claim"});
}

void RVEngine_android::getRVCampaignListWithPlaceId(int placeId, bool showInstalled, RVEngineDelegate* delegate) {
    setDelegate(delegate);
    post(RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS, "/r/list.php",
         {"action", "list", "place_id", std::to_string(placeId), "show_installed", showInstalled ? "1" : "0"});
}

void RVEngine_android::receiveCampaign(int campaignId, const std::string& rid, const std::string& rcode) {
    receiveCampaignCall(campaignId, rid, rcode);
}

void RVEngine_android::receiveCampaignCall(int campaignId, const std::string& rid, const std::string& rcode) {
    post(RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN, "/r/claimDone.php",
         {"action", "claim_done", "cam_id", std::to_string(campaignId), "rid", rid, "rcode", rcode});
}

void RVEngine_android::setDelegate(RVEngineDelegate* delegate) {
    const std::lock_guard lock(_delegateLock);
    _delegate = delegate;
}

void RVEngine_android::removeDelegate(RVEngineDelegate* delegate) {
    const std::lock_guard lock(_delegateLock);
    if (_delegate == delegate)
        _delegate = nullptr;
}

std::string RVEngine_android::getRVCampaignUrl(int placeId) {
    KT_LOG(Debug, "GetRVCampaignUrl. Remove Stop get reward flag");
    RVEFlags::allowRewardList();
    return fmt::format("{}/r/rvcampaigns.php?app_id={}&openudid={}&place_id={}", _serverBase, _appId, uniqueId(),
                       placeId);
}

void RVEngine_android::clickCampaign(const std::string& link) {
    KT_LOG(Debug, "Click Campaign - %s", link.c_str());
    _helper.clickCampaign(link);
}

void RVEngine_android::clickCampaignWithPopInApp(const RVECampaign& campaign, bool) {
    clickCampaign(campaign.link);
}

void RVEngine_android::sendClickPixel(const RVECampaign&) {
    KT_LOG(Debug, "Click campaign. Remove Stop get reward flag");
    RVEFlags::allowRewardList();
}

std::string RVEngine_android::uniqueId() {
    std::string id = _uniqueId;
    if (id.empty())
        _deviceUtils.GetOpenUDID(id);
    return id;
}

std::string RVEngine_android::getGeneralParamsDict(const std::vector<std::string>& pairs) {
    const std::string id = uniqueId();
    Json::Value root;
    root["app_id"] = _appId;
    root["app_version"] = _appVersion;
    root["sdk"] = sdkVersion;
    root["unique_id"] = id;
    root["device_info"].append(deviceInfo(_deviceUtils, id));
    for (std::size_t name = 0; name + 1 < pairs.size(); name += 2)
        root[pairs[name]] = pairs[name + 1];

    // The server has always been sent the text without any bracket, those inside values included.
    std::string text = Json::StyledWriter().write(root);
    string_replace(text, "[", "");
    string_replace(text, "]", "");
    return text;
}

void RVEngine_android::string_replace(std::string& text, const std::string& oldText, const std::string& newText) {
    if (!oldText.empty())
        Poco::replaceInPlace(text, oldText, newText);
}

void RVEngine_android::post(RVEConnectType type, const char* script, const std::vector<std::string>& pairs) {
    sendRequestToServerWithType(type, _serverBase + script, getGeneralParamsDict(pairs));
}

void RVEngine_android::sendRequestToServerWithType(RVEConnectType type, const std::string& url,
                                                   const std::string& json) {
    _helper.sendRequestToServerWithType(type, url, json, this);
}
