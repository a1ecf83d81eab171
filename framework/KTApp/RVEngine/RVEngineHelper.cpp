#include "KTApp/RVEngine/RVEngineHelper.h"

#include "Generic/src/CKTUserDefault.h"
#include "Generic/src/KTException.h"
#include "Generic/src/KTLoggerUtil.h"
#include "Generic/src/KTUtility.h"
#include "KTApp/RVEngine/RVEFlags.h"
#include "KTApp/RVEngine/RVEngine_android.h"

#include <Poco/Delegate.h>

#include <array>

using namespace KTFramework;

namespace {

constexpr auto logSource = "RVEngineHelper";
constexpr int timeoutSeconds = 30;
constexpr int maxRetry = 1;
constexpr auto storeName = "app.db";

} // namespace

RVEngineHelper::~RVEngineHelper() {
    m_engineInstance = nullptr;
    if (_http)
        _http->Abort();
}

std::string RVEngineHelper::sendRequestToServerWithType(RVEConnectType type, const std::string& url,
                                                        const std::string& json, RVEngine_android* engine) {
    m_engineInstance = engine;
    if (!_http)
        _http = std::make_unique<CKTHttp>(timeoutSeconds, maxRetry);
    _http->Start();

    IKTHttp::KTHttpReqConfig config;
    config.timeout = timeoutSeconds;
    config.maxRetry = maxRetry;
    config.headers = {{"User-Agent", "KTTEST"}};
    KT_LOG(Debug, "Data - %s", json.c_str());
    _http->Send(url, {{"data", json}}, eventFor(type), config, {});
    return {};
}

IKTHttp::SendEvent RVEngineHelper::eventFor(RVEConnectType type) {
    static constexpr std::array handlers{
        &RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_CONNECT,
        &RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS,
        &RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS,
        &RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN,
        &RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_CLICK,
    };
    auto event = std::make_shared<IKTHttp::SendEvent::element_type>();
    if (const auto index = static_cast<std::size_t>(type); index < handlers.size())
        *event += Poco::delegate(this, handlers[index]);
    else
        KT_LOG(Error, "not match any connect type");
    return event;
}

void RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_CONNECT(const void*, Output& output) {
    route(RVE_CONNECT_TYPE_CONNECT, output);
}

void RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS(const void*, Output& output) {
    route(RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS, output);
}

void RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS(const void*, Output& output) {
    route(RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS, output);
}

void RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN(const void*, Output& output) {
    route(RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN, output);
}

void RVEngineHelper::OnReceiveResponseWithType_RVE_CONNECT_TYPE_CLICK(const void*, Output& output) {
    route(RVE_CONNECT_TYPE_CLICK, output);
}

void RVEngineHelper::route(RVEConnectType type, const Output& output) {
    if (RVEngine_android* engine = m_engineInstance)
        engine->OnReceiveHelpMsg(type, output);
}

void RVEngineHelper::clickCampaign(const std::string& link) {
    KT_LOG(Debug, "Click campaign. Remove Stop get reward flag");
    RVEFlags::allowRewardList();
    _deviceUtils.OpenUrl(link);
}

void RVEngineHelper::initKTUserDefault() {
    const std::string documents =
        _deviceUtils.GetDirectory(IKTDeviceUtils::DocumentsDir, IKTDeviceUtils::NoExternalDir);
    const std::string path = documents + "/Documents/" + storeName;
    KT_LOG(Debug, "DB Dest Path: = %s", path.c_str());
    try {
        // Without an answer from the Java side the path would lead to the root of the file system.
        if (documents.empty())
            throw KTDbFoundationPathInvalidException("no document directory");
        Singleton<KTUtility>::Instance()->userDefault = std::make_unique<CKTUserDefault>(path, "");
    } catch (const KTException& error) {
        KT_LOG(Error, "Database cannot create - exception : %s", error.displayText().c_str());
        KT_LOG(Error, "Db path : %s \nDB name : %s", path.c_str(), storeName);
    }
}
