/*
 * Plays a player's visits to the profile popup and its pages: counters, inventory, daubers, avatar
 * frames, settings and sharing. The tests log in first, since changePlayer edits the player of a
 * running session, and then open the popup to read the edited values. Results are compared on
 * several sides: texts and pictures on screen, the player record held by server, and the requests
 * counted by wire. choose() lets a tap come to rest before the next step, while a plain tap() is
 * used where something else waits for the outcome. The parameterised fixture repeats one walk
 * through the tabs for each network fault.
 */
#include "tests/journeys/Journey.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "ReferralPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Startup/PlayMethodLayer.h"
#include "UserProfile/DauberColor.h"
#include "UserProfile/UserProfilePopupLayer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr int starDauber = 134001;
constexpr int pawDauber = 134003;
constexpr int noFrame = 144000;
constexpr int cloverFrame = 144001;
constexpr int firstCloverTreasure = 110101;

class ProfileJourney : public Journey {
protected:
    // Without a tab the popup stays on the page that it opens with. The popup is brought to rest
    // before the tab is tapped, as the tab buttons belong to it.
    void openProfile(const std::string& tab = {}) {
        tap("profileButtonTapped");
        waitFor<UserProfilePopupLayer>();
        rest();
        if (!tab.empty())
            choose(named(tab));
    }
    void closeProfile() {
        tap(picture("round_close.png").in(named("_closeMenu")));
        waitUntilGone<UserProfilePopupLayer>();
    }
    void rest() {
        settle();
        advance(0.5);
    }
    void choose(const Target& target) {
        tap(target);
        rest();
    }
    // Looks for the close button inside P, because popups lying over one another use the same
    // round_close.png. It first waits for P, so it can directly follow the tap that opens it.
    template <class P>
    void dismiss() {
        waitFor<P>();
        tap(picture("round_close.png").in(ofType<P>()));
        waitUntilGone<P>();
    }

    /// As a player who may wear it and has that many chips, of the 80 that it costs.
    void choosePawDauber(int chips) {
        loginAsGuest();
        changePlayer([chips](server::Player& player) {
            player.level = 3;
            player.chips = chips;
        });
        openProfile("dauberButtonTapped");
        choose(tile(pawDauber));
    }

    static Target tile(int itemId) { return named("_bg").in(tagged(itemId)); }
    // Colours count from 1 and buttons from 0, so colour 4 is the button at index 3.
    static Target ink(DauberColor color) { return named("colorButtonTapped").nth(static_cast<int>(color) - 1); }
    std::string captionOf(int itemId) { return textOf(named("_label").in(tagged(itemId))); }
    // Grants the twelve consecutive ids 110101 to 110112. The grants are made on the server; the
    // empty changePlayer after them lets the running client learn of them.
    void completeCloverCollection() {
        for (int treasure = 0; treasure < 12; ++treasure)
            server.grant(firstCloverTreasure + treasure);
        changePlayer([](server::Player&) {});
    }
};

class SpoiledProfileJourney : public ProfileJourney, public testing::WithParamInterface<Fault> {};

} // namespace

TEST_F(ProfileJourney, ShowsThePlayerAndTheirCounters) {
    loginAsGuest();
    changePlayer([](server::Player& player) {
        player.level = 4;
        player.experience = 62;
        player.statistics = {{"bingo", 128}, {"bongo", 9}, {"coin_earned", 1234567}, {"chest_opened", 31}};
        // The number shown is the sum of the levels, not of the entries: 2 + 1 gives the 3
        // expected below.
        player.achievementLevels = {{1, 2}, {2, 1}};
    });
    openProfile();
    screenshot("profile-stats");
    EXPECT_EQ(textOf("_playerIdLabel"), "ID: " + std::to_string(server.player().id));
    EXPECT_EQ(textOf("_lvLabel"), "4");
    EXPECT_EQ(textOf("_expLabel"), "62");
    EXPECT_EQ(textOf("_bingoNumText"), "128");
    EXPECT_EQ(textOf("_coinEarnedText"), "1234567");
    EXPECT_EQ(textOf("_treasureOwnedText"), "0");
    EXPECT_EQ(textOf("_achievementOwnedText"), "3");

    choose("statsButtonTapped");
    EXPECT_EQ(wire.count("user_stats"), 1) << "the tab that shows is not opened again";
    closeProfile();

    // Five billion does not fit in 32 bits, so the label is right only if the count stays 64 bits
    // wide all the way from the reply.
    wire.editReply("user_stats", [](Json::Value& reply) {
        reply["getinfo"]["user_stats"]["coin_earned"] = Json::Int64{5'000'000'000};
    });
    openProfile();
    EXPECT_EQ(textOf("_coinEarnedText"), "5000000000");
    closeProfile();
}

TEST_F(ProfileJourney, TheInventoryLeadsToTheShopAndShowsWhatWasBought) {
    loginAsGuest();
    openProfile("inventoryButtonTapped");
    screenshot("profile-inventory");
    const int chips = server.player().chips;
    EXPECT_EQ(textOf("_chipNum"), std::to_string(chips));
    EXPECT_EQ(textOf("_keyNum"), std::to_string(server.player().keys));

    // The shop opens over the profile, so the inventory beneath must show the new count once the
    // shop is dismissed. Comparing with the server keeps the test independent of how many chips
    // the package holds.
    choose("chipButtonTapped");
    tap("$0.99");
    answerDialog("Buy");
    tap("Ok");
    dismiss<ShopPopupLayer>();
    EXPECT_GT(server.player().chips, chips);
    EXPECT_EQ(textOf("_chipNum"), std::to_string(server.player().chips));
    closeProfile();
}

TEST_F(ProfileJourney, AnErrorOverItsShopKeepsTouchesFromTheShop) {
    loginAsGuest();
    openProfile("inventoryButtonTapped");
    choose("chipButtonTapped");
    wire.spoil("item/buy", Fault::NoGetInfo);
    choose("25 Chips");
    waitFor<ConnectionErrorPopupLayer>();
    // The same tap again, now with the error popup above the shop. If it got through, item/buy
    // would be counted twice.
    choose("25 Chips");
    EXPECT_EQ(wire.count("item/buy"), 1);
    dismiss<ConnectionErrorPopupLayer>();
}

TEST_F(ProfileJourney, ADauberIsBoughtChosenColouredAndSeenInARound) {
    loginAsGuest();
    changePlayer([](server::Player& player) { player.level = 8; });
    const int coins = server.player().coins;
    openProfile("dauberButtonTapped");
    EXPECT_EQ(captionOf(defaultDauberId), "Active");
    EXPECT_EQ(captionOf(134006), "Lv 12");
    // Level 8 is below the 12 that this dauber asks for, so the tap must buy nothing. The single
    // item/buy counted below is the star dauber's.
    choose(tile(134006));

    // The point is found once and tapped twice with no rest between, so that the second tap can
    // meet a purchase still under way. One request and one price of 1500 coins are allowed.
    const engine::Vec2 star = aimAt(tile(starDauber));
    tap(star);
    tap(star);
    rest();
    EXPECT_EQ(wire.count("item/buy"), 1);
    EXPECT_EQ(server.player().coins, coins - 1500);
    EXPECT_EQ(UserUtils::getCoinCount(), coins - 1500);
    EXPECT_EQ(captionOf(starDauber), "Use");

    // Buying does not put the dauber on: the caption has only changed to "Use", and it takes this
    // further tap to wear it.
    choose(tile(starDauber));
    choose(ink(DauberColor::Blue));
    screenshot("profile-daubers");
    EXPECT_EQ(server.player().dauber, starDauber);
    EXPECT_EQ(server.player().dauberColor, 4);
    EXPECT_EQ(captionOf(starDauber), "Active");
    EXPECT_EQ(captionOf(defaultDauberId), "Use");
    EXPECT_EQ(waitFor(picture("134002.png")).getColor(), tintOf(DauberColor::Blue));
    closeProfile();

    // Carries the choice into a round, where the daubs must show the star's picture in the chosen
    // ink. Daubing waits for ball 15 so that there are drawn numbers to mark.
    enterRoom("Clover Meadow");
    startRound(1);
    waitForBall(15);
    daubDrawnCells();
    EXPECT_EQ(waitFor(picture("134001.png")).getColor(), tintOf(DauberColor::Blue));
}

TEST_F(ProfileJourney, ADauberThatIsTooDearLeadsToTheShop) {
    // One chip short of the price, so the shortage popup appears and no item/buy is sent.
    choosePawDauber(79);
    waitForText("Not Enough Chips");
    choose("Buy More");
    dismiss<ShopPopupLayer>();
    EXPECT_EQ(wire.count("item/buy"), 0);
    closeProfile();
}

TEST_F(ProfileJourney, ADauberBoughtWithChipsLowersThemOnTheMenuBar) {
    // The exact price is enough: 80 - 80 leaves the 0 expected on the menu bar.
    choosePawDauber(80);
    EXPECT_EQ(captionOf(pawDauber), "Use");
    EXPECT_EQ(menuBarChips(), "0");
    closeProfile();
}

TEST_F(ProfileJourney, AnEarnedFrameIsPutOnAndTakenOff) {
    loginAsGuest();
    choose("InventoryMenuLayer::avatarImageTapped");
    EXPECT_EQ(textOf("_descMsg"), "This frame is currently activated.");
    // A frame not yet earned can be looked at but not worn: the tap explains how to earn it and
    // sends no user/set_frame.
    choose(tile(cloverFrame));
    EXPECT_EQ(textOf("_descMsg"), "Earned by Completing the Clover Meadow Collection");
    EXPECT_TRUE(sees(picture("154000_logo_small.png")));
    EXPECT_EQ(wire.count("user/set_frame"), 0);
    closeProfile();

    completeCloverCollection();
    choose("InventoryMenuLayer::avatarImageTapped");
    choose(tile(cloverFrame));
    screenshot("profile-frames");
    EXPECT_EQ(server.player().frame, cloverFrame);
    EXPECT_EQ(captionOf(noFrame), "Use");
    EXPECT_EQ(count(picture("144001.png")), 3) << "its tile, the profile and the menu bar";

    // Taking the frame off clears it from the profile and the menu bar, so of the three pictures
    // only the one on its own tile is left.
    choose(tile(noFrame));
    EXPECT_EQ(server.player().frame, noFrame);
    EXPECT_EQ(count(picture("144001.png")), 1);
    EXPECT_FALSE(sees(named("_logo")));
}

TEST_F(ProfileJourney, ASecretRoomsFrameIsListedOnlyOnceItIsUnlocked) {
    // Counts the frames on the first page and, if there is an arrow, on the second; a third page
    // would be missed. The profile is closed again so that the next call can tap the avatar.
    const auto framesListed = [&] {
        choose("InventoryMenuLayer::avatarImageTapped");
        int frames = count(named("_avatarFrame"));
        if (sees("arrowright")) {
            choose("arrowright");
            frames += count(named("_avatarFrame"));
        }
        closeProfile();
        return frames;
    };
    loginAsGuest();
    const int before = framesListed();
    server.grant(170001, 3);
    changePlayer([](server::Player&) {});
    EXPECT_EQ(framesListed(), before + 1);
}

TEST_F(ProfileJourney, SettingsSurviveARestart) {
    // This part runs as a launch of its own, so what the next launch shows and plays must come
    // from stored settings.
    earlierLaunch([&] {
        loginAsGuest();
        openProfile("_settingsButton");
        screenshot("profile-settings");
        choose("_bgmOnButton");
        EXPECT_EQ(music(), "");
        choose("_soundEffectsOnButton");
        // Forgetting earlier requests makes the wait below match only the one that this switch
        // sends. Switching off sends an empty gcmdt; switching on, in the next launch, sends the
        // stored token.
        wire.forgetRequests();
        choose("_notificationOnButton");
        EXPECT_EQ(waitForRequest("user/update_gcmdt").field("gcmdt"), "");
    });
    loginAsGuest();
    openProfile("inventoryButtonTapped");
    choose("_settingsButton");
    EXPECT_FALSE(sees("statsButtonTapped"));
    // Buttons have been tapped by now, so an empty list shows that the effects are still off.
    EXPECT_THAT(effectsPlayed(), ElementsAre());
    EXPECT_EQ(music(), "");

    choose("_bgmOffButton");
    EXPECT_THAT(music(), HasSubstr("outside_rooms"));
    UserUtils::setNotificationToken("push-token");
    wire.forgetRequests();
    choose("_notificationOffButton");
    EXPECT_EQ(waitForRequest("user/update_gcmdt").field("gcmdt"), "push-token");

    const std::string time = textOf("_serverTimeValueLabel");
    // More than a full second, so that a clock showing whole seconds must have moved on.
    advance(1.1);
    EXPECT_NE(textOf("_serverTimeValueLabel"), time);
    choose("Rate Us");
    EXPECT_THAT(java().openedAddresses(), ElementsAre(StartsWith("market:")));
    EXPECT_TRUE(tracked("game-rating|rate-game|Setting"));
    // Back returns to the page from which the settings were opened, here the inventory with its
    // coin count.
    choose("Back");
    EXPECT_TRUE(sees("_coinNum"));
}

TEST_F(ProfileJourney, AGuestSharesByMessageAndIsOfferedFacebookForTheRest) {
    loginAsGuest();
    openProfile("_settingsButton");
    for (const char* button : {"_fbConnectButton", "_giftButton", "facebookButtonTapped"}) {
        tap(named(button));
        dismiss<GuestFacebookPopupLayer>();
    }

    choose("_inviteButton");
    screenshot("referral");
    for (const char* way : {"SMS", "E-mail", "Twitter"})
        choose(way);
    EXPECT_THAT(java().openedAddresses(), ElementsAre(StartsWith("sms:"), StartsWith("mailto:"), HasSubstr("twitter")));
    EXPECT_THAT(java().openedAddresses(), testing::Each(HasSubstr("com.merrowdale.bingo")));
    // The settings beneath have a facebookButtonTapped too, as used above; the class in front
    // picks the one of the referral popup.
    tap("ReferralPopupLayer::facebookButtonTapped");
    dismiss<GuestFacebookPopupLayer>();
    EXPECT_FALSE(tracked("fb-refer"));
    dismiss<ReferralPopupLayer>();
    closeProfile();
}

TEST_F(ProfileJourney, AFacebookPlayerPostsAnInvitationAndLogsOut) {
    loginWithFacebook("Zoë Wałęsa-Łukasiewicz");
    openProfile();
    screenshot("profile-facebook");
    EXPECT_FALSE(sees("_fbConnectButton"));

    choose("_inviteButton");
    tap("ReferralPopupLayer::facebookButtonTapped");
    EXPECT_THAT(waitForDialog().message, HasSubstr("Download Merrowdale now for Android: \nmarket:"));
    answerDialog("Post");
    dismiss<ReferralPopupLayer>();

    choose("_settingsButton");
    // The first logout is lost and must leave the player logged in, so that a second tap can try
    // again. The login flag may clear only when that one succeeds.
    wire.spoil("user/logout", Fault::Dropped);
    choose("Logout");
    EXPECT_TRUE(UserUtils::getFBLoginFlag());
    tap("Logout");
    waitFor<PlayMethodLayer>();
    EXPECT_FALSE(UserUtils::getFBLoginFlag());
    EXPECT_FALSE(FBUtils::isConnect());
}

TEST_F(ProfileJourney, AGiftAcceptedFromTheProfileLowersBothBadges) {
    loginWithFacebook();
    openProfile();
    const int waiting = std::stoi(textOf("_giftNumLabel"));
    choose("_giftButton");
    // Cancelling the dialog that follows does not undo the acceptance: both badges still drop by
    // one.
    tap(Target("Accept").nth(0));
    answerDialog("Cancel");
    dismiss<GiftRequestPopupLayer2>();
    EXPECT_EQ(textOf("_giftNumLabel"), std::to_string(waiting - 1));
    closeProfile();
    EXPECT_EQ(textOf(named("giftBadge")), std::to_string(waiting - 1));
}

TEST_P(SpoiledProfileJourney, EveryTabLeavesAWayOn) {
    loginAsGuest();
    // The frame has to be earned beforehand. Tapping an unearned one sends no user/set_frame, and
    // the last spoiled step would then count 0 requests.
    completeCloverCollection();
    // Spoils one request, makes the tap that sends it and expects exactly one attempt, so a silent
    // retry fails the test. The error popup is dismissed only if seen, as it is not required of
    // every fault.
    const auto spoiled = [&](const std::string& request, const Target& target) {
        wire.forgetRequests();
        wire.spoil(request, GetParam());
        choose(target);
        EXPECT_EQ(wire.count(request), 1) << request;
        if (sees<ConnectionErrorPopupLayer>())
            dismiss<ConnectionErrorPopupLayer>();
    };
    spoiled("user_stats", "profileButtonTapped");
    spoiled("user_item_list", "dauberButtonTapped");
    spoiled("item/buy", tile(starDauber));
    spoiled("user/set_dauber", ink(DauberColor::Green));
    // An undisturbed change of ink after the spoiled one must reach the server, where Purple is
    // stored as 5.
    choose(ink(DauberColor::Purple));
    EXPECT_EQ(server.player().dauberColor, 5);
    choose("avatarFrameButtonTapped");
    spoiled("user/set_frame", tile(cloverFrame));
    closeProfile();
}

INSTANTIATE_TEST_SUITE_P(Faults, SpoiledProfileJourney, testing::ValuesIn(test::allFaults),
                         testing::PrintToStringParamName());
