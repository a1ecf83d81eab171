#pragma once

#include "Generic/src/CKTDeviceUtils.h"
#include "KTApp/RVEngine/RVEConnectType.h"
#include "KTFoundation/KTHttp/CKTHttp.h"

#include <atomic>
#include <memory>
#include <string>

class RVEngine_android;

/// The engine's dealings with the outside: it posts the requests, routes the replies back and opens the store.
class RVEngineHelper final {
public:
    using Output = KTFramework::IKTHttp::KTHttpOutputParam;

    /// Cuts a request in flight instead of waiting for its time-out.
    ~RVEngineHelper();

    /// Always returns empty text: the reply goes to the engine's `OnReceiveHelpMsg`, on the HTTP job worker.
    std::string sendRequestToServerWithType(RVEConnectType type, const std::string& url, const std::string& json,
                                            RVEngine_android* engine);
    void clickCampaign(const std::string& link);
    /// Registers the store with `KTUtility`, unless it cannot be opened.
    void initKTUserDefault();

private:
    void OnReceiveResponseWithType_RVE_CONNECT_TYPE_CONNECT(const void* sender, Output& output);
    void OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS(const void* sender, Output& output);
    void OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS(const void* sender, Output& output);
    void OnReceiveResponseWithType_RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN(const void* sender, Output& output);
    void OnReceiveResponseWithType_RVE_CONNECT_TYPE_CLICK(const void* sender, Output& output);
    static void route(RVEConnectType type, const Output& output);
    [[nodiscard]] KTFramework::IKTHttp::SendEvent eventFor(RVEConnectType type);

    static inline std::atomic<RVEngine_android*> m_engineInstance = nullptr;

    KTFramework::CKTDeviceUtils _deviceUtils;
    std::unique_ptr<KTFramework::CKTHttp> _http; ///< Made at the first request.
};
