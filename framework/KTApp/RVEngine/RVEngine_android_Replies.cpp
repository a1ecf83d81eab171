#include "KTApp/RVEngine/RVEngine_android.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTApp/RVEngine/RVEFlags.h"
#include "KTApp/RVEngine/RVEReply.h"
#include "engine/core/Clock.h"

namespace {

constexpr int rewardStopSeconds = 3 * 24 * 60 * 60;

} // namespace

void RVEngine_android::OnReceiveHelpMsg(RVEConnectType type, const RVEngineHelper::Output& output) {
    const RVEReply reply(output.body);
    if (!output.success)
        KT_LOG(Error, "Call server API fail");
    const bool succeeded = reply.succeeded();

    switch (type) {
    case RVE_CONNECT_TYPE_CONNECT:
        KT_LOG(Debug, "%s", succeeded ? "Connect Success" : "Connect Fail");
        if (succeeded)
            RVEFlags::setConnected();
        break;
    case RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS:
    case RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS:
        deliver(type, succeeded ? readList(type, reply) : std::vector<RVECampaign>(), output.httpStatus, !succeeded);
        break;
    case RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN:
        KT_LOG(Debug, "%s", succeeded ? "Clain Done Success!" : "Claim Done Fail!");
        break;
    case RVE_CONNECT_TYPE_CLICK:
        KT_LOG(Debug, "%s", succeeded ? "Click Success!" : "Click Fail!");
        break;
    }
}

std::vector<RVECampaign> RVEngine_android::readList(RVEConnectType type, const RVEReply& reply) {
    try {
        std::vector<RVECampaign> campaigns = reply.campaigns();
        if (type == RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS && reply.asksToStop()) {
            const auto next = static_cast<double>(engine::Clock::nowSeconds() + rewardStopSeconds);
            KT_LOG(Debug, "Stop calling reward list! next timestamp = %f", next);
            RVEFlags::stopRewardListUntil(next);
        }
        return campaigns;
    } catch (const std::exception& error) {
        KT_LOG(Error, "ERR during parsing return campaigns. %s", error.what());
    } catch (...) {
        KT_LOG(Error, "Unknown ERR during parsing return campaigns.");
    }
    return {};
}

void RVEngine_android::deliver(RVEConnectType type, std::vector<RVECampaign> campaigns, int httpStatus,
                               bool failed) try {
    const std::lock_guard lock(_delegateLock);
    if (!_delegate)
        return;
    if (type == RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS) {
        KT_LOG(Debug, "RVEngine: has delegate");
        _delegate->receiveRewardCampaigns(std::move(campaigns), httpStatus, failed);
    } else {
        KT_LOG(Debug, "RVEngine : has delegate");
        _delegate->receiveRVCampaigns(std::move(campaigns), httpStatus, failed);
    }
} catch (const std::exception& error) {
    KT_LOG(Error, "ERR for calling request Delegate. %s", error.what());
} catch (...) {
    KT_LOG(Error, "Unknown ERR for calling requset Delegate.");
}
