#pragma once

#include "KTApp/RVEngine/RVEngineWrap.h"
#include "src/KTJniHelper.h"
#include "tests/framework/FrameworkLog.h"
#include "tests/support/JavaHost.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>

namespace test {

/// A delegate from which the test takes the lists as they come.
class CampaignInbox final : public RVEngineDelegate {
public:
    struct Delivery final {
        bool rewards;
        std::vector<RVECampaign> campaigns;
        int httpStatus;
        bool failed;
    };

    void receiveRewardCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) override {
        add({true, std::move(campaigns), httpStatus, failed});
    }

    void receiveRVCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) override {
        add({false, std::move(campaigns), httpStatus, failed});
    }

    Delivery next() {
        std::unique_lock lock(_mutex);
        if (!_arrived.wait_for(lock, std::chrono::seconds(20), [this] { return !_deliveries.empty(); }))
            throw std::runtime_error("no list was delivered");
        Delivery delivery = std::move(_deliveries.front());
        _deliveries.pop_front();
        return delivery;
    }

    bool isEmpty() {
        const std::lock_guard lock(_mutex);
        return _deliveries.empty();
    }

private:
    void add(Delivery delivery) {
        const std::lock_guard lock(_mutex);
        _deliveries.push_back(std::move(delivery));
        _arrived.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<Delivery> _deliveries;
};

/// The engine on the host's real Java classes and a fresh data folder.
class CrossPromotionFixture : public testing::Test {
protected:
    CrossPromotionFixture() { KTFramework::KTJniHelper::Install(java.vm()); }

    void TearDown() override {
        RVEngineWrap::shutDown();
        KTFramework::CCJniHelper::setJavaVM(nullptr);
    }

    /// As a new launch of the app does.
    void launch(const std::string& serverBase) {
        RVEngineWrap::shutDown();
        facade.initWithAppId("76", "TheApplicationKey001", serverBase, "1.2");
    }

    /// Replies are handled in order, so this also waits for every earlier request.
    CampaignInbox::Delivery list(int placeId = 2) {
        facade.getRVCampaignListWithPlaceId(placeId, true, &inbox);
        return inbox.next();
    }

    CampaignInbox::Delivery rewards() {
        facade.rewardCampaignsWithDelegate(&inbox);
        return inbox.next();
    }

    FrameworkLog log;
    TempFolder data;
    JavaHost java{data.path()};
    CampaignInbox inbox;
    RVEngineWrap facade;
};

} // namespace test
