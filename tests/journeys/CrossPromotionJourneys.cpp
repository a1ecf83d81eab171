/*
 * Plays through the places where the game advertises other games: the list behind the "more games"
 * button, the interstitial shown on reaching the lobby, and the alert for a reward earned.
 * Campaigns come from an engine on another thread, so the fixture's helpers wait for their effect
 * on the screen or the scene before a test goes on. Results are read from the screen, the store
 * addresses opened, the tracked events and the requests counted on the wire.
 */
#include "tests/journeys/Journey.h"

#include "AppDelegate.h"
#include "CrossPromotion.h"
#include "MainScene.h"
#include "Popup/Shop/MoreGamePopupLayer.h"
#include "Popup/Shop/RVPopup.h"
#include "Popup/Shop/UpsellHandler.h"
#include "engine/storage/FileUtils.h"

#include <json/json.h>

#include <thread>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* farmInStore = "market://details?id=com.merrowdale.farm";

class CrossPromotion : public Journey {
protected:
    /// The cross-promotion engine has a thread of its own, which frames do not wait for.
    void waitForEngine(const std::function<bool()>& condition) {
        waitUntil("the campaigns", [&] {
            // Ten real milliseconds per check give the engine's thread time to work; frames alone
            // could use up the wait before it has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return condition();
        });
    }

    /// The popup asks for no list by itself.
    void listCampaigns(const std::string& firstName) {
        RVEngineWrap facade;
        crossPromo::connect(facade);
        // The open popup is handed over as the receiver of the list, so a test has to open it
        // before calling this helper.
        facade.getRVCampaignListWithPlaceId(1, true, &waitFor<MoreGamePopupLayer>());
        waitForEngine([&] { return sees(firstName); });
        advance(0.5);
    }

    void loginWithCampaign(const std::function<void(RVECampaign&)>& change = [](RVECampaign&) {}) {
        skipGreetings();
        launchToLogin();
        MainScene* scene = AppDelegate::getMainScene();
        scene->updateRVCampaingn();
        // The id stays at 0 until a campaign has arrived. Going on earlier would hand an empty
        // campaign to change and then to the scene.
        waitForEngine([&] { return scene->getRveCampaign().campaignId > 0; });
        RVECampaign campaign = scene->getRveCampaign();
        change(campaign);
        // Has to happen before the guest login, since the interstitial is made from the scene's
        // campaign once the lobby is reached.
        scene->setRveCampaign(campaign);
        chooseGuest();
        waitForLobby();
    }
};

TEST_F(CrossPromotion, MoreGamesIsEmptyAndAsksNoServer) {
    loginAsGuest();
    tap("moregameButtonTapped");
    advance(1);
    EXPECT_TRUE(sees("_noItemNode"));
    EXPECT_FALSE(sees("Free"));
    EXPECT_EQ(wire.count("list.php"), 0);
    EXPECT_TRUE(tracked("xsell|xsell-open"));
    screenshot("more-games-empty");
    tap("_closeBtn");
    waitUntilGone<MoreGamePopupLayer>();
}

TEST_F(CrossPromotion, ALongListDragsAndLeadsToTheStore) {
    loginAsGuest();
    tap("moregameButtonTapped");
    listCampaigns("Merrowdale Farm");
    EXPECT_FALSE(sees("_noItemNode"));
    screenshot("more-games");

    const Vec2 atRest = placeOf("Word Windmill");
    drag({250, 250}, {250, 100});
    advance(0.2);
    // The list already rests at this end, so dragging the other way leaves the row where it was.
    EXPECT_EQ(placeOf("Word Windmill"), atRest);
    tap(Target("Free").nth(0));
    // The second tap on the same button must not open the store again: one address is expected for
    // the two taps.
    tap(Target("Free").nth(0));
    EXPECT_THAT(java().openedAddresses(), ElementsAre(farmInStore));
    EXPECT_TRUE(tracked("xsell|xsell-product|com.merrowdale.farm"));

    drag({250, 70}, {250, 370});
    advance(0.2);
    EXPECT_FALSE(sees("Merrowdale Farm"));
    // The finger travels 300 but the row moves 4 * 75 - 140 = 160, so the list stops at its end
    // instead of following the finger.
    EXPECT_NEAR(placeOf("Word Windmill").y - atRest.y, 4 * 75 - 140, 0.01);

    // With one of the four installed, the rest fit and stay where they are.
    wire.editReply("list.php", [](Json::Value& reply) { reply["list"][1]["tapp_status"] = "i"; });
    listCampaigns("Merrowdale Farm");
    EXPECT_EQ(count("Free"), 3);
    const Vec2 first = placeOf("Merrowdale Farm");
    drag({250, 100}, {250, 150});
    EXPECT_EQ(placeOf("Merrowdale Farm"), first);
    tap("_closeBtn");
    waitUntilGone<MoreGamePopupLayer>();
}

TEST_F(CrossPromotion, TheInterstitialOpensTheStoreOncePerTap) {
    loginWithCampaign();
    advance(0.5);
    screenshot("cross-sell");
    MainScene* scene = AppDelegate::getMainScene();
    // A copy, because the scene's own campaign is cleared by the end of the test while the loop
    // below still builds popups from this one.
    const RVECampaign campaign = scene->getRveCampaign();
    tap("No, get it later");
    waitUntilGone<RVPopup>();
    EXPECT_THAT(java().openedAddresses(), IsEmpty());

    for (const char* place : {"Merrowdale Farm", "Sow, grow"}) {
        openPopup(RVPopup::create(campaign), scene->getLayer(), 2);
        tap(place);
        waitUntilGone<RVPopup>();
    }
    EXPECT_THAT(java().openedAddresses(), ElementsAre(farmInStore, farmInStore));
    EXPECT_EQ(scene->getRveCampaign().campaignId, 0);
    EXPECT_TRUE(tracked("short-of-coins-xsell-click|Merrowdale Farm"));
}

TEST_F(CrossPromotion, APictureIsReadFromTheMediaFolderAndNowhereElse) {
    using engine::FileUtils;
    const auto plant = [](const std::string& name) {
        const std::filesystem::path path = FileUtils::writableFolder() + name;
        std::filesystem::create_directories(path.parent_path());
        // copy_file throws when the target exists, so a name can be planted once per game.
        std::filesystem::copy_file(FileUtils::fullPath("ads/promo.png"), path);
    };
    // Refusing the picture logs an error that names the file, and this journey expects it.
    allowError("outside.png");
    loginWithCampaign([&](RVECampaign& campaign) {
        plant("ads_media/xsell/inside.png");
        plant("outside.png");
        // From ads_media/xsell the two steps up lead to the writable folder, where outside.png
        // really exists. The popup therefore stays away because of the place, not because a file
        // is missing.
        campaign.targetAppImage = "/../../outside.png";
    });
    EXPECT_TRUE(tracked("short-of-coins-xsell-open"));
    EXPECT_FALSE(sees<RVPopup>());

    RVECampaign campaign;
    campaign.targetAppImage = "/inside.png";
    openPopup(RVPopup::create(campaign), Popup::topmostParent(), 2);
    advance(1);
    EXPECT_TRUE(sees<RVPopup>());
    // The picture is already in the media folder, so showing it must not cause a download.
    EXPECT_EQ(wire.count("inside.png"), 0);
}

TEST_F(CrossPromotion, TheRewardAlertNamesWhatWasEarned) {
    launchToLogin();
    const engine::RefPtr<UpsellHandler> upsell = UpsellHandler::create();
    // No reward has been set yet, so no dialog may appear.
    upsell->popRewardAlert();
    advance(0.2);
    EXPECT_FALSE(java().dialog());

    // An amount of 0 or -1 is left out of the sentence. The cases share one handler, so setReward
    // also has to replace what the case before it left.
    const std::tuple<int, int, const char*> cases[] = {{500, 0, "You have just earned 500 coins!"},
                                                       {-1, 20, "You have just earned 20 chips!"},
                                                       {500, 20, "You have just earned 500 coins and 20 chips!"}};
    for (const auto& [coins, chips, message] : cases) {
        upsell->setReward(coins, chips);
        upsell->popRewardAlert();
        EXPECT_EQ(waitForDialog().message, message);
        answerDialog("OK");
    }
}

} // namespace
