#pragma once

#include "KTApp/RVEngine/RVEngineDelegate.h"
#include "KTApp/RVEngine/RVEngineHelper.h"

#include <mutex>
#include <string>
#include <vector>

class RVEReply;

/// The one cross-promotion engine of the process. Requests are made on the GL thread; replies are handled, and the
/// delegate is called, on the HTTP job worker.
class RVEngine_android final {
public:
    /// Creates the engine when there is none; otherwise the arguments are ignored.
    static RVEngine_android* shareEngine(const std::string& appId, const std::string& appKey,
                                         const std::string& serverBase, const std::string& appVersion,
                                         const std::string& uniqueId = "");
    /// Null while there is none.
    [[nodiscard]] static RVEngine_android* shareEngine() { return s_pInstance.get(); }
    /// Cuts a request in flight, whose reply is dropped, and closes the store.
    static void destroyEngine();

    void connect(const std::string& unused);
    void rewardCampaingnsWithDelegate(RVEngineDelegate* delegate);
    void getRVCampaignListWithPlaceId(int placeId, bool showInstalled, RVEngineDelegate* delegate);
    void receiveCampaign(int campaignId, const std::string& rid, const std::string& rcode);
    void receiveCampaignCall(int campaignId, const std::string& rid, const std::string& rcode);
    void removeDelegate(RVEngineDelegate* delegate);

    /// These four show interest in campaigns, and so lift the server's stop on the reward list.
    [[nodiscard]] std::string getRVCampaignUrl(int placeId);
    void clickCampaign(const std::string& link);
    void clickCampaignWithPopInApp(const RVECampaign& campaign, bool unused);
    void sendClickPixel(const RVECampaign& campaign);

    /// The text of a request: who is asking, and then `pairs`, a flat list of names and values.
    [[nodiscard]] std::string getGeneralParamsDict(const std::vector<std::string>& pairs);
    static void string_replace(std::string& text, const std::string& oldText, const std::string& newText);

    void sendRequestToServerWithType(RVEConnectType type, const std::string& url, const std::string& json);
    void OnReceiveHelpMsg(RVEConnectType type, const RVEngineHelper::Output& output);

private:
    static constexpr auto logSource = "RVEngine_android";

    void initWithAppId(const std::string& appId, const std::string& appKey, const std::string& serverBase,
                       const std::string& appVersion, const std::string& uniqueId);
    [[nodiscard]] std::string uniqueId();
    void post(RVEConnectType type, const char* script, const std::vector<std::string>& pairs);
    void setDelegate(RVEngineDelegate* delegate);
    [[nodiscard]] static std::vector<RVECampaign> readList(RVEConnectType type, const RVEReply& reply);
    void deliver(RVEConnectType type, std::vector<RVECampaign> campaigns, int httpStatus, bool failed);

    static std::unique_ptr<RVEngine_android> s_pInstance;

    std::string _appId;
    std::string _appKey; ///< Never sent.
    std::string _serverBase;
    std::string _appVersion;
    std::string _uniqueId;    ///< When empty, the device's OpenUDID stands in.
    bool _jailBroken = false; ///< Never sent.
    KTFramework::CKTDeviceUtils _deviceUtils;
    RVEngineDelegate* _delegate = nullptr;
    std::recursive_mutex _delegateLock; ///< Recursive, so that a delegate may remove itself while it is called.
    RVEngineHelper _helper;             ///< Last, so that its worker has ended before anything that a reply uses goes.
};
