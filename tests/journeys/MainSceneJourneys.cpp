/*
 * Checks what the main scene provides to its screens: the launch and its reports, the loading
 * indicator, and popups with their touch priorities, chains and errors. Most journeys swap the
 * game's first screen for PlainScreen, whose tap counter and list of calls show what a popup lets
 * through and what it tells its delegate. Popups are opened through openPopup() or a Message and
 * then worked with taps.
 */
#include "AppDelegate.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/ErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/widgets/Menu.h"
#include "tests/journeys/Journey.h"

namespace {

using testing::ElementsAre;

/// A screen with one button in its corner, which notes what its popups tell it.
class PlainScreen final : public GameLayer, public PopupCallbackDelegate {
public:
    bool init() override {
        GameLayer::init();
        setColor({90, 180, 240});
        setOpacity(255);
        auto* item = engine::MenuItem::create("loading_1.png", "loading_2.png", handler([this] { ++taps; }));
        item->setName("corner");
        item->setPosition(40, 40);
        addChild(engine::Menu::create({item}));
        return true;
    }

    void popupOnOpen() override { told.emplace_back("open"); }
    void popupOnClose() override { told.emplace_back("close"); }
    // Opening the next popup is left to the delegate. The screen passes itself on as parent and
    // delegate again, so the next popup's calls land in the same list.
    void popupOnRepop(Popup* next) override {
        told.emplace_back("next");
        openPopup(next, this, 0, this);
    }

    int taps = 0;
    std::vector<std::string> told;
};

class MainSceneJourney : public Journey {
protected:
    // scene() needs the launched game, so the launch comes first. The reference is for use while
    // this screen is shown.
    PlainScreen& showPlainScreen() {
        launch();
        auto* screen = engine::make<PlainScreen>();
        scene().showScreen(screen);
        return *screen;
    }

    static MainScene& scene() { return *AppDelegate::getMainScene(); }
    // Gives 1 for a delegate that is not registered; the priorities expected here are 0 or below,
    // so the two cannot be confused.
    static int priorityOf(const engine::TouchDelegate* delegate) {
        return engine::TouchDispatcher::shared().getPriority(delegate).value_or(1);
    }
};

TEST_F(MainSceneJourney, ReportsTheInstallOnceAndAnnouncesEveryLaunch) {
    const auto installs = [&] {
        return std::ranges::count(wire.requests("track/add"), "install", [](auto& r) { return r.field("type"); });
    };
    earlierLaunch([&] {
        launch();
        settle();
        EXPECT_EQ(installs(), 1);
    });
    launch(Resolution::SD);
    settle();

    // The first launch sent its one report inside earlierLaunch(); this one must send none.
    EXPECT_EQ(installs(), 0);
    EXPECT_EQ(engine::FileUtils::resourceFolder(), "asset/SD");
    EXPECT_TRUE(tracked("view|merrowdale"));
    const Json::Value announcement = JsonReader::parse(wire.last("connect.php").field("data")).value();
    const Json::Value& device = announcement["device_info"];
    ASSERT_TRUE(device.isObject());
    EXPECT_EQ(device["mac_sha1"], AppDelegate::SHA1String(device["mac"].asString()));
    EXPECT_EQ(announcement["unique_id"], device["openudid"]);
}

TEST_F(MainSceneJourney, TheLoadingIndicatorSwallowsEveryTouchAndDoesNotNest) {
    PlainScreen& screen = showPlainScreen();
    Message("Payment", "Room is unlocked").button(buttons::btn2S2Blue).open(&screen);
    // Taken while the button is free, so that the taps below hit the same spot whether or not the
    // indicator covers it.
    const engine::Vec2 ok = aimAt("Ok");

    scene().showLoading();
    // Shown twice but hidden once: the single hideLoading() has to give the touches back.
    scene().showLoading();
    advance(0.3);
    screenshot("loading-indicator");
    tap(ok);
    EXPECT_TRUE(sees<GenericPopup>());

    scene().hideLoading();
    tap(ok);
    EXPECT_FALSE(sees<GenericPopup>());
}

TEST_F(MainSceneJourney, OnlyTheTopmostOfStackedPopupsTakesTouches) {
    PlainScreen& screen = showPlainScreen();
    int retries = 0;
    // All in the frame in which the screen entered, so that every layer ranks its children at once.
    Message::unstableConnection()
        .button(buttons::btn1S2Green, "Retry", [&] { ++retries; })
        .button(buttons::btn1S2Dim, "Skip")
        .open(Popup::topmostParent());
    const auto* second = openPopup(ErrorPopupLayer::create("The room is full."), Popup::topmostParent());
    const auto* third = openPopup(ConnectionErrorPopupLayer::create(true, false), Popup::topmostParent());
    advance(1);

    // The lower number is served first. The third popup ranks ten ahead of the second, at -149
    // against -139, and its menu another six ahead at -155, so its buttons come before its own
    // layer.
    EXPECT_EQ(priorityOf(&screen), 0);
    EXPECT_EQ(priorityOf(second), -139);
    EXPECT_EQ(priorityOf(third), -149);
    EXPECT_EQ(priorityOf(dynamic_cast<engine::Menu*>(find("_close")->getParent())), -155);
    EXPECT_FALSE(sees(exactText("Reconnect")));

    // All three targets lie beneath the third popup, so the count stays at 3. They respond later,
    // once the popups above them are closed in turn.
    tap("corner");
    tap("Retry");
    tap("Ok");
    EXPECT_EQ(count(ofType<Popup>()), 3);
    tap("_close");
    tap("Ok");
    screenshot("message-two-buttons");
    tap("Retry");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(screen.taps, 0);
    tap("corner");
    EXPECT_EQ(screen.taps, 1);
}

TEST_F(MainSceneJourney, AChainIsHandedOverOneByOneAndFreedWhenCutShort) {
    PlainScreen& screen = showPlainScreen();
    const auto chainOf = [&](Popup* first, Popup* second) {
        first->setNextPopup(second);
        openPopup(first, &screen, 0, &screen);
    };
    chainOf(Message("First", "One").create(), Message("Second", "Two").create());
    tap("close");
    waitForText("Second");
    tap("close");
    // Closing First is told as "next", not "close"; the screen then opens Second, which adds the
    // second "open", and "close" comes when nothing follows.
    EXPECT_THAT(screen.told, ElementsAre("open", "next", "open", "close"));
    EXPECT_TRUE(heard("close_popup.mp3"));

    const engine::RefPtr<Popup> neverShown = Message("Fourth", "Four").create();
    chainOf(Message("Third", "Three").create(), neverShown);
    scene().showScreen(engine::make<PlainScreen>());
    advance(0.1);
    // The one reference left is neverShown itself, so the chain that was cut short with its screen
    // has let go of its own.
    EXPECT_EQ(neverShown->referenceCount(), 1);
}

TEST_F(MainSceneJourney, ErrorPopupsExplainAndReconnectLeavesTheScreen) {
    PlainScreen& screen = showPlainScreen();
    // A missing message and a null one get different fallbacks, and the text with %s has to appear
    // unchanged instead of being taken as a format.
    const std::pair<const char*, const char*> replies[] = {
        {"{}", "Unknown Message"},
        {R"({"err_msg": null})", "Unknown Error"},
        {R"({"err_msg": "You need 100%s more chips."})", "You need 100%s more chips."},
    };
    for (const auto& [document, shown] : replies) {
        ApiResponse reply;
        reply.reply = JsonReader::parse(document).value();
        openPopup(ErrorPopupLayer::create(reply), &screen);
        EXPECT_EQ(textOf("_errMsgText"), shown);
        advance(1);
        screenshot("error-popup");
        tap("Ok");
    }

    openPopup(ConnectionErrorPopupLayer::create(false, ConnectPage{6}), &screen);
    advance(1);
    screenshot("connection-error");
    EXPECT_FALSE(sees("_close"));
    tap("Reconnect");
    EXPECT_FALSE(sees<PlainScreen>());
    EXPECT_FALSE(sees<ConnectionErrorPopupLayer>());
}

TEST_F(MainSceneJourney, AMemberOfTheWrongTypeIsReportedAndLoadingGoesOn) {
    class Mistaken final : public Popup {
    public:
        bool init() override {
            // Bound before the layout is loaded, as loading assigns the members. The layout has a
            // text under this name, which a sprite pointer cannot take: the error is reported, the
            // member stays null and the rest of the popup loads.
            bind("_errMsgText", picture);
            onMenu("ErrorPopupLayer::closeButtonTapped", &Popup::removePopup);
            return Popup::init() && addCCBNode("ccbi/ErrorPopupLayer.ccbi");
        }
        engine::RefPtr<engine::Sprite> picture;
    };
    showPlainScreen();
    expectError("MainSceneJourneys function:onAssignCCBMemberVariable line:");
    const Mistaken* popup = engine::make<Mistaken>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->picture);
    EXPECT_TRUE(popup->getPopupContainerLayer());
}

} // namespace
