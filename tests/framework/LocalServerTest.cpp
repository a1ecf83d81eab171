#include "server/Server.h"
#include "tests/framework/CrossPromotionFixture.h"

namespace test {
namespace {

using LocalCampaigns = CrossPromotionFixture;

TEST_F(LocalCampaigns, TheEngineAndTheLocalServerUnderstandEachOther) {
    server::Options options;
    options.dataFolder = data / "server";
    const server::Server local(options);
    launch(local.url());

    const auto offered = list();
    ASSERT_FALSE(offered.campaigns.empty());
    EXPECT_EQ(offered.campaigns[0].placeId, 2);
    EXPECT_EQ(offered.campaigns[0].amount, 500);
    EXPECT_EQ(offered.campaigns[0].targetAppStatus, RVECampaign::StatusA);
    EXPECT_FALSE(rewards().failed);
}

} // namespace
} // namespace test
