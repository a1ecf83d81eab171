#pragma once

#include "Services/ScreenHooks.h"
#include "Services/Server/ServerAPIUtils.h"
#include "tests/support/JavaHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace test {

/// Stands in for a screen that posts requests.
class Caller : public engine::Ref {
public:
    CallbackMembership membership{this};
};

/// The services between a loopback server, a fresh player's folder and the host's Java classes.
class ClientFixture : public testing::Test, private ScreenHooks {
protected:
    ClientFixture();
    ~ClientFixture() override;

    /// Runs frames until the workers, the dispatcher and Java have nothing left to do but wait for the player.
    void settle();
    void waitForWorkers();
    /// Notes its name and the result code in `heard`.
    [[nodiscard]] ApiCallback note(const std::string& name);
    /// What has been heard since the last call.
    [[nodiscard]] std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// A well-formed, successful reply with these members added or replaced.
    [[nodiscard]] static HttpResponse reply(const std::string& members = "{}");

    TempFolder folder;
    LogCapture log;
    JavaHost java{folder.path()};
    LoopbackServer server;
    engine::RefPtr<Caller> caller{new Caller()};
    std::vector<std::string> heard;

private:
    void showLoading() override { heard.emplace_back("showLoading"); }
    void hideLoading() override { heard.emplace_back("hideLoading"); }
    void showConnectionError(int) override { heard.emplace_back("connectionError"); }
    void refreshUserInfoForResumePurchase() override { heard.emplace_back("refreshUserInfo"); }
};

} // namespace test
