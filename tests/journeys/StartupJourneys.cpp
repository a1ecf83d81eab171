/*
 * Takes the game from its launch through loading, downloading and login to the lobby, with a
 * server that works, fails or has changed. launch starts the game, launchToLogin goes on to the
 * choice of login, and loginAsGuest or loginWithFacebook reaches the lobby. earlierLaunch plays a
 * whole run beforehand, whose files and player the run under test then finds. Faults and edited
 * replies have to be in place before the launch or tap that sends the request, and most of them
 * last for one reply, so that a second try succeeds.
 */
#include "AppDelegate.h"
#include "Inventory/InventoryHomeLayer.h"
#include "Inventory/LevelButton.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Startup/DownloadLayer.h"
#include "Startup/LoadingLayer.h"
#include "Startup/PlayMethodLayer.h"
#include "engine/storage/FileUtils.h"
#include "tests/journeys/Journey.h"

#include <fstream>

namespace {

using StartupJourney = Journey;

// Appends the name to the writable folder as it stands, so that folder has to end with its
// separator.
bool downloaded(const std::string& name) {
    return engine::FileUtils::exists(engine::FileUtils::writableFolder() + name);
}

TEST_F(StartupJourney, TheFirstLaunchFetchesEverythingAcrossThreadsAndReachesTheLobby) {
    // Has to come before the launch, as the greetings would otherwise stand in the way once the
    // lobby opens.
    skipGreetings();
    launch();
    // Short enough to catch the loading screen before the download takes its place.
    advance(0.45);
    screenshot("loading");
    waitFor<DownloadLayer>();
    advance(0.5);
    screenshot("download");
    launchToLogin();
    screenshot("login");
    tap("Play as Guest");
    advance(0.6);
    screenshot("login-facebook-offer");
    tap("No, thanks");
    waitForLobby();

    EXPECT_EQ(DataUtils::getAllRooms().size(), 9U);
    // The version moves from 0 to 1 only when the whole download is done; the interrupted download
    // further below still reads 0.
    EXPECT_EQ(UpdateUtils::getDataVersion().medVer, 1);
    // The files come from different places: the top folder, the patterns, a room, a numbered pack
    // inside a room and the promotion pictures. One unpacked into the wrong folder would be
    // missing here.
    for (const char* file : {"tips.txt", "pattern/win_patterns.txt", "room/152000/file_list.txt",
                             "room/151001/2/file_list.txt", "ads_media/promo/chip_sale.png"})
        EXPECT_TRUE(downloaded(file)) << file;
    EXPECT_EQ(UserUtils::getChipCount(), server.player().chips);
    EXPECT_EQ(music(), "audio/bgm/outside_rooms.mp3");
}

TEST_F(StartupJourney, TheSecondLaunchFetchesNothingAndFindsTheSamePlayer) {
    earlierLaunch([&] { loginAsGuest(); });
    loginAsGuest();
    // The earlier launch did fetch all this, but its requests are not counted here. The parts
    // match rooms, items and any archive, and a sum of zero means none of them was asked for.
    EXPECT_EQ(wire.count("room_list") + wire.count("item_list") + wire.count(".zip"), 0);
    // A second id would mean that the game had registered anew instead of finding its player.
    EXPECT_EQ(server.playerIds().size(), 1U);
}

// The parameter pairs a request with the way its reply is spoiled.
class FailedLoading : public JourneyWith<std::tuple<std::string, Fault>> {};

TEST_P(FailedLoading, EndsInReconnectAndStoresNothingHalf) {
    // Spoils one reply only, so the Reconnect below meets a working server. What the failed try
    // has stored must not keep the second from getting all nine rooms.
    wire.spoil(std::get<0>(GetParam()), std::get<1>(GetParam()));
    launch();
    tap("Reconnect");
    loginAsGuest();
    EXPECT_EQ(DataUtils::getAllRooms().size(), 9U);
    EXPECT_TRUE(downloaded("pattern/win_patterns.txt"));
}

// The requests belong to different stages of loading. room_list is spoiled twice, as a reply
// without its main part and one with values of the wrong type fail at different points of the
// reading.
INSTANTIATE_TEST_SUITE_P(Startup, FailedLoading,
                         testing::Values(std::tuple("client_info", Fault::Dropped),
                                         std::tuple("room_list", Fault::NoGetInfo),
                                         std::tuple("room_list", Fault::WrongTypes),
                                         std::tuple("res_med_item_list", Fault::NoGetInfo),
                                         std::tuple("compass", Fault::ServerError)));

TEST_F(StartupJourney, AServerThatIsDownIsTriedAgain) {
    // Stopped before the launch, so that already the first request finds nobody.
    server.stop();
    launch();
    waitFor<ConnectionErrorPopupLayer>();
    advance(2);
    EXPECT_TRUE(sees(exactText("100%"))) << "the bar has filled";
    server.start();
    tap("Reconnect");
    waitFor<PlayMethodLayer>();
}

TEST_F(StartupJourney, AnInterruptedDownloadResumesAfterTheFilesItHas) {
    // Adds a second file to the download list. Its address is built from the first one, cut off
    // before "/data/": host/data/a.zip becomes host/profile/default.png, so both point at the same
    // test server.
    const auto twoFiles = [](Json::Value& reply) {
        Json::Value& files = reply["getinfo"]["res_med_item_list"]["file_list"];
        const std::string first = files[0]["url"].asString();
        files.append(jsonObject(
            {{"id", 2}, {"type", 3}, {"url", first.substr(0, first.find("/data/")) + "/profile/default.png"}}));
    };
    // The edit lasts for two replies, because Reconnect asks for the list again and must get the
    // same two files.
    wire.editReply("res_med_item_list", twoFiles, 2);
    wire.spoil("default.png", Fault::ServerError);
    launch();
    waitForText("Download failed!");
    // The version may not move while a file is missing, or the next try would take the update for
    // finished.
    EXPECT_EQ(UpdateUtils::getDataVersion().medVer, 0);
    tap("Reconnect");
    waitFor<PlayMethodLayer>();
    // Once in both tries together: the first file was kept. Only the one that failed is fetched a
    // second time.
    EXPECT_EQ(wire.count("compass"), 1);
    EXPECT_EQ(wire.count("default.png"), 2);
}

class DeployedAnew : public JourneyWith<std::string> {};

TEST_P(DeployedAnew, TheCatalogueFetchesAndRunsItsPatchesAgain) {
    earlierLaunch([&] {
        loginAsGuest();
        // Runs inside the earlier launch and after its login, so that the old version is the last
        // one written and the one the next launch reads.
        if (GetParam() == "after an older app")
            UserUtils::setDBSchemaVersion("0.9");
    });
    // Opening the stream empties the file, so the database is left as the seven letters written
    // here. This happens between the two launches, when no game has it open.
    if (GetParam() == "when damaged")
        std::ofstream(dataFolder.path() / "assets/bingo_game.db") << "damaged";
    loginAsGuest();
    EXPECT_EQ(wire.count("compass"), 1);
    // This description comes from a patch, so it shows that the script was run on the new
    // catalogue and not merely fetched.
    EXPECT_EQ(DataUtils::getRoom(152000).patternDesc, "Any zigzag or the compass points");
}

INSTANTIATE_TEST_SUITE_P(Startup, DeployedAnew, testing::Values("when damaged", "after an older app"));

TEST_F(StartupJourney, AScriptOutsideTheWritableFolderIsNotRun) {
    wire.editReply("res_med_item_list", [](Json::Value& reply) {
        // The leading ".." would lead out of the folder into which downloads are written.
        reply["getinfo"]["res_med_item_list"]["file_list"][0]["sql_path"] = "../evil.sql";
    });
    launch();
    waitForText("Download failed!");
    // The path is turned down before anything is fetched, so the script's file is not even asked
    // for.
    EXPECT_EQ(wire.count("compass"), 0);
}

TEST_F(StartupJourney, AnUpdateIsOfferedOrForced) {
    server.editConditions([](server::Conditions& conditions) { conditions.appVersion = "1.0.10"; });
    launch();
    tap("Update now");
    screenshot("update");
    EXPECT_THAT(java().openedAddresses(), testing::Contains(testing::HasSubstr("market://details?id=")));
    // An offered update can be closed, and the start then goes on to the login.
    tap("_closebtn");
    waitFor<PlayMethodLayer>();

    server.editConditions([](server::Conditions& conditions) { conditions.updateRequired = true; });
    // Goes through loading again in the same run, this time with the update required. Ten seconds
    // later the game must still be there, with no button to get past it.
    AppDelegate::getMainScene()->goToLoading();
    waitForText("Update now");
    advance(10);
    EXPECT_TRUE(sees<LoadingLayer>());
    EXPECT_FALSE(sees("_closebtn"));
    // Versions compare number by number, so 10 is above 9. As text "1.10" would come before
    // "1.9.9".
    EXPECT_LT(LoadingLayer::getVersionArray("1.9.9"), LoadingLayer::getVersionArray("1.10"));
}

TEST_F(StartupJourney, AFailedOrRefusedLoginLeavesTheChoiceUsable) {
    launchToLogin();
    // Three failures follow each other on one screen without a new launch: a refusal with the
    // server's own words, a reply whose token is overwritten, and garbage. The guest login at the
    // end shows that none of them has blocked the buttons.
    wire.refuse("user/login", "This device is resting.");
    chooseGuest();
    waitForText("This device is resting.");
    tap("Ok");

    wire.editReply("user/login", [](Json::Value& reply) { reply["token"] = ""; });
    chooseGuest();
    tap("_close");
    wire.spoil("user/login", Fault::Garbage);
    chooseGuest();
    tap("_close");
    loginAsGuest();
}

TEST_F(StartupJourney, FacebookTakesOverTheGuestsProgressAndPaysTheReward) {
    loginAsGuest();
    // An amount that a new player does not have, so it marks the guest's progress. With the reward
    // of 1000 it has to come out as 8777.
    server.editPlayer([](server::Player& player) { player.coins = 7777; });
    tap("Log in");
    advance(0.6);
    screenshot("guest-facebook");
    tap("Continue");
    chooseFacebook("Zoë & Ömer");
    aimAt("Move it");
    screenshot("login-data-transfer");
    tap("Move it");
    waitForText("1000 have been added to your account.");
    advance(0.6);
    screenshot("login-link-reward");
    tap("OK");
    waitForLobby();

    // Still one player: Facebook was attached to the guest's account, and no second one was made.
    EXPECT_EQ(server.playerIds().size(), 1U);
    EXPECT_EQ(UserUtils::getCoinCount(), 8777);
    EXPECT_TRUE(seesText("Zoë & Ömer"));
    advance(31);
    screenshot("lobby-facebook");
}

TEST_F(StartupJourney, StartingAfreshWithFacebookLeavesTheGuestAlone) {
    loginAsGuest();
    server.editPlayer([](server::Player& player) { player.coins = 7777; });
    // Kept from before the switch, because the new login is noticed only by the id changing.
    const int guest = UserUtils::getPlayerId();
    tap("Log in");
    tap("Continue");
    chooseFacebook();
    tap("Start afresh");
    waitUntil("the new player", [&] { return UserUtils::getPlayerId() != guest; });
    // Linking would have handed the guest's progress over. Instead there are two players, and the
    // new one has fewer coins than the guest.
    EXPECT_EQ(wire.count("user/fb_link"), 0);
    EXPECT_EQ(server.playerIds().size(), 2U);
    EXPECT_TRUE(UserUtils::getFBLoginFlag());
    EXPECT_LT(UserUtils::getCoinCount(), 7777);
}

TEST_F(StartupJourney, AFacebookPlayerIsLoggedInAtTheNextLaunchWithoutATap) {
    earlierLaunch([&] { loginWithFacebook(); });
    skipGreetings();
    // No login helper is used here, so the lobby can be reached only if the stored Facebook login
    // works by itself.
    launch();
    waitForLobby();
    EXPECT_TRUE(seesText("Robin Reed"));
    EXPECT_EQ(server.playerIds().size(), 1U);
}

TEST_F(StartupJourney, ACancelledRefusedOrBrokenFacebookLoginCanBeTriedAgain) {
    loginAsGuest();
    tap("Log in");
    tap("Continue");
    tap("Log in with Facebook");
    answerDialog("Cancel");

    // A refusal ends the Facebook session, so the next try asks for the account again.
    wire.refuse("user/login", "This account is resting.");
    // The cancelled dialog must leave this screen usable. Playing as a guest brings up the
    // Facebook offer once more, and Connect accepts it.
    tap("Play as Guest");
    tap("Connect");
    answerDialog("Log In", std::nullopt, "Robin Reed");
    waitForText("This account is resting.");
    tap("Ok");

    // This time the login succeeds and the linking after it is cut off. The Facebook session lives
    // on, so the next try gets to "Move it" without another dialog.
    wire.spoil("user/fb_link", Fault::Dropped);
    chooseFacebook();
    tap("Move it");
    tap("_close");
    tap("Log in with Facebook");
    tap("Move it");
    tap("clickOK");
    waitForLobby();
    EXPECT_TRUE(seesText("Robin Reed"));
    EXPECT_EQ(server.playerIds().size(), 1U);
}

TEST_F(StartupJourney, TheTenMinuteCheckLearnsOfAPromotion) {
    loginAsGuest();
    server.editConditions([](server::Conditions& conditions) { conditions.promotion = true; });
    wire.forgetRequests();
    // 590 seconds stay just below the ten minutes, and the next 15 bring the total to 605. The
    // check is thus caught between the two counts.
    advance(590);
    EXPECT_EQ(wire.count("iab_promo_list"), 0);
    advance(15);
    EXPECT_GT(UserUtils::getPromoEndTsLocal(), startTime);
    // Learning of the promotion also refreshes both lists of goods, each exactly once.
    EXPECT_EQ(wire.count("shop_item_list"), 1);
    EXPECT_EQ(wire.count("iab_product_list"), 1);
}

TEST_F(StartupJourney, TicketsUnlockTheSecretRoomAndAHopelessOneIsDropped) {
    constexpr int ticketItem = 170001;
    loginWithFacebook();
    // The reward for linking goes straight home, so it takes a second login to start the claims.
    AppDelegate::getMainScene()->goToPlayMethod();
    waitForLobby();
    // Writes the notification straight into the database, as if the friend's gift had been
    // received. Sender 2 gives the request "ticket-2" from the Facebook id 9002; different senders
    // keep the requests apart.
    const auto receive = [&](int sender) {
        DataUtils::insertFBGiftNotification({UserUtils::getFacebookId(), fmt::format("ticket-{}", sender), sender,
                                             std::to_string(9000 + sender), "A friend", ticketItem,
                                             FB_APPREQUEST_TYPE::Gift, static_cast<int>(startTime)});
    };
    const auto noneWaits = [] {
        return DataUtils::getLatestFBFriendshipTicketNotification(UserUtils::getFacebookId()).fbReqId.empty();
    };
    // Three tickets are what the room needs to open.
    for (const int sender : {2, 4, 6})
        receive(sender);
    waitUntil("the tickets to be claimed", noneWaits, 60);
    // The cast relies on the node of this name being a LevelButton.
    EXPECT_FALSE(static_cast<LevelButton*>(waitFor<InventoryHomeLayer>().findByName("Dragon's Hoard"))->getLocked());

    wire.forgetRequests();
    wire.spoil("item/claim_ticket", Fault::Dropped, Wire::always);
    receive(8);
    waitUntil("the ticket to be dropped", noneWaits, 60);
    // Every claim is dropped, and after seven the game gives the ticket up. Without such a limit
    // the wait above would run into its 60 seconds.
    EXPECT_EQ(wire.count("item/claim_ticket"), 7);
}

} // namespace
