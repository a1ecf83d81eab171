/*
 * Spoils the game's requests one at a time, with each kind of fault, and checks that the player
 * can still reach the lobby with the right balance. A table of areas lists errands: the requests
 * to spoil, the preparation on a sound network, and the steps that make the requests go out.
 * FaultSweep plays one area in a single game, pass after pass, so whatever one pass leaves on the
 * server or the device is the next one's starting point. Requests that change the account are
 * swept separately by AccountFaultSweep, with one game per fault.
 */
#include "tests/journeys/RoughJourney.h"

#include "AppDelegate.h"
#include "Ingame/InGameRoomViewLayer.h"
#include "MainScene.h"
#include "Popup/Lobby/UnlockSecretRoomPopupLayer.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"

#include <variant>

namespace {

using Game = test::GameRig;
using Action = std::function<void(Game&)>;
// Marks a step without a fixed button: play answers it with findWayToLobby, which copes with
// whatever stands between the player and the lobby.
struct WayToLobby final {};
/// A text is a button of the game's, or of a dialog.
using Step = std::variant<const char*, Action, WayToLobby>;

/// Something that a player does, starting from the lobby, and the requests that are sent for it.
struct Errand final {
    // Each request is spoiled with each fault in turn, so an errand with two requests is played
    // twice per fault. Its preparation therefore has to work again on what earlier passes left
    // behind.
    std::vector<const char*> requests;
    std::vector<Step> preparation; ///< Played on a sound network.
    std::vector<Step> steps;
};

struct Area final {
    const char* name;
    std::vector<Errand> errands;
    // Chooses the login for the whole area, because its errands share one game.
    bool withFacebook = false;
};

// Also supplies the name of the area's test, so an area's name may hold letters, digits and
// underscores but no spaces.
std::ostream& operator<<(std::ostream& stream, const Area& area) {
    return stream << area.name;
}

MainScene& scene() {
    return *AppDelegate::getMainScene();
}

void logOut(Game& /*game*/) {
    scene().goToPlayMethod();
}
void arrive(Game& /*game*/) {
    scene().goToHome();
}
// Raising the versions makes the stored catalogue outdated, so the restart has to fetch it again.
// Without a new number in each pass the spoiled request would not be sent.
void restartWithNewCatalogue(Game& game) {
    game.server.editConditions([](server::Conditions& conditions) {
        ++conditions.dataVersion;
        ++conditions.itemVersion;
    });
    scene().goToLoading();
}
void restartWithNewMedia(Game& game) {
    game.server.editConditions([](server::Conditions& conditions) { ++conditions.mediaVersion; });
    scene().goToLoading();
}
void forgetTutorial(Game& game) {
    game.server.editPlayer([](server::Player& player) { player.tutorialDone = false; });
}
// Moves the recorded day back by one, so a bonus is due again even if an earlier pass has claimed
// today's.
void oweDailyBonus(Game& game) {
    game.server.editPlayer([](server::Player& player) { --player.bonusDay; });
}
// Forgetting the levels already claimed lets the same achievement be claimed again in the next
// pass.
void earnAchievement(Game& game) {
    game.server.editPlayer([](server::Player& player) { player.achievementLevels.clear(); });
    game.server.reachAchievement(1);
}
// The score has to stand before the tournament is finished, since the finish settles the ranks.
void winTournament(Game& game) {
    game.server.setTournamentScore(99);
    game.server.finishTournament();
}
void offerOtherLooks(Game& game) {
    constexpr int starDauber = 134001;
    constexpr int cloverFrame = 144001;
    game.server.editPlayer([&](server::Player& player) { player.items[starDauber] = player.items[cloverFrame] = 1; });
}
void pickTreasure(Game& game) {
    constexpr int daisy = 110101;
    game.tap(tagged(daisy));
}
constexpr int freeChips = 160401;
void receive(Game& game, int itemId) {
    DataUtils::insertFBGiftNotification({.fbId = UserUtils::getFacebookId(),
                                         .fbReqId = "gift" + std::to_string(game.wire.count()),
                                         .fromPid = 1,
                                         .fromFbId = "9001",
                                         .fromFbName = "Olivia Hart",
                                         .itemId = itemId,
                                         .type = FB_APPREQUEST_TYPE::Gift});
}
void receiveGift(Game& game) {
    receive(game, freeChips);
}
void receiveTicket(Game& game) {
    constexpr int friendshipTicket = 170001;
    receive(game, friendshipTicket);
}
void askAboutSecretRoom(Game& /*game*/) {
    openPopup(UnlockSecretRoomPopupLayer::create(DataUtils::getAllSecretRoomIds().at(0)), Popup::topmostParent());
}
// Fills in the data that a tapped push notification leaves behind; the following arrival in the
// lobby then reports it as opened.
void openNotification(Game& /*game*/) {
    for (const char* item : {"notice_id", "msg_id", "rwd_expiry"})
        MobileGame::UserData::getInstance()->setDictionaryItem(Keys::pushNotificationInfo, item, "1");
}
void allowNotifications(Game& /*game*/) {
    UserUtils::setNotificationFlag(true);
}
// Calls the senders directly, one for each request named in the errand, since no button leads to
// them.
void sendReports(Game& /*game*/) {
    ServerAPIUtils::gcmRegister("push-token");
    MainScene::submitDeviceName();
    TrackingUtils::sendFreeGiftEvent(FreeGiftEvent::Asked, freeChips);
}
void outdateShop(Game& /*game*/) {
    ShopPackageDataUtils::setNeedRefreshCacheOnForPromotion();
}
// With the folder gone, the next arrival in the lobby has to download the room's pack again.
void loseRoomPack(Game& /*game*/) {
    std::filesystem::remove_all(DataUtils::roomFolder(152000));
}
void idle(Game& game) {
    game.advance(600);
}
void sitDown(Game& game) {
    game.enterRoom("Clover Meadow");
}
void tapRoom(Game& game) {
    game.showRoom("Clover Meadow");
    game.tap(engine::Vec2(320, 204));
}
void startRound(Game& game) {
    sitDown(game);
    game.startRound(2, 2);
}
void loseRound(Game& game) {
    sitDown(game);
    // Has to be set before the taps. The server carries out the purchase but its reply is lost, so
    // the game is left with a refund to ask for, and those refund requests are what the errand
    // spoils.
    game.wire.spoil("game/buy_card", Fault::ReplyLost);
    game.tap("choose_normal_2.png");
    game.tap("buyAutoDaubTapped");
}
// Unlike startRound, gives no second argument, so automatic daubing is still to be bought during
// the round, and clickStick can send game/auto_daub.
void startRoundByHand(Game& game) {
    sitDown(game);
    game.startRound(2);
}
// Has to come before the round starts. It empties the player's whole stock, not just the power
// items.
void runOutOfPower(Game& game) {
    game.server.editPlayer([](server::Player& player) { player.items.clear(); });
}
void chargePower(Game& game) {
    game.waitFor("_powerItemSprite", 120);
}
void callBingo(Game& game) {
    game.playToBingo();
}
void daubChests(Game& game) {
    game.waitForBall(35);
}
void endRound(Game& game) {
    game.server.endRound();
}
void callOffRound(Game& game) {
    game.server.callOffRound();
}
void sayHello(Game& game) {
    game.type("Hello");
}

// An empty list of steps, as in the first errand of "Round", means that the requests go out by
// themselves after the preparation. Where several buttons are listed, the fault may strike after
// an early one, and the rest are then skipped.
const Area areas[] = {
    {"Startup",
     {
         {{"client_info", "room_list"}, {}, {restartWithNewCatalogue}},
         {{"res_med_item_list", "medias.zip"}, {}, {restartWithNewMedia}},
         {{"user/login"}, {logOut}, {"Play as Guest", "No, thanks"}},
         {{"game/refund", "game/refund_auto_daub"}, {loseRound}, {"Reconnect", "Play as Guest", "No, thanks"}},
         {{"tutor/cmplt"}, {forgetTutorial, logOut}, {WayToLobby()}},
         {{"user_rank_reward"}, {}, {arrive}},
     }},
    {"Lobby",
     {
         {{"user/claim_daily_bonus"}, {oweDailyBonus, arrive}, {"Claim"}},
         {{"user_achievement_list", "achievement/claim_reward"}, {earnAchievement}, {"Achievements", "Claim"}},
         {{"tor_rank_list", "tor_rank_reward"}, {}, {"tournamentButtonTapped", "Reward"}},
         {{"rank/claim_reward"}, {winTournament, logOut, "Play as Guest", "No, thanks"}, {"Claim"}},
         {{"gpayment/gen_payload", "gpayment/verify"}, {"addCoinsTapped"}, {"$0.99", "Buy"}},
         {{"user_item_list"}, {}, {"addPowerTapped"}},
         {{"item/buy"}, {"InventoryMenuLayer::addChipsTapped"}, {"10"}},
     }},
    {"Background",
     {
         {{"notice/open"}, {openNotification}, {arrive}},
         {{"notice/update_gcmdt", "user/chg_device_name", "track/add"}, {}, {sendReports}},
         {{"shop_item_list", "iab_product_list"}, {outdateShop}, {"addCoinsTapped"}},
         {{"152000"}, {loseRoomPack}, {arrive}},
     }},
    {"Idling", {{{"iab_promo_list"}, {}, {idle}}}},
    {"Profile",
     {
         {{"user_stats"}, {}, {"profileButtonTapped"}},
         {{"user_item_list", "user/set_dauber"},
          {offerOtherLooks, "profileButtonTapped"},
          {"dauberButtonTapped", "Use"}},
         {{"user/set_frame"}, {offerOtherLooks, "profileButtonTapped"}, {"avatarFrameButtonTapped", "Use"}},
         {{"user/update_gcmdt"},
          {allowNotifications, "profileButtonTapped", "_settingsButton"},
          {"_notificationOnButton"}},
     }},
    {"Social",
     {
         {{"user_collection_list"}, {}, {"treasureButtonTapped"}},
         {{"user_item_list"}, {"treasureButtonTapped"}, {"Clover Meadow"}},
         {{"item/buy"}, {"treasureButtonTapped", "Clover Meadow", pickTreasure}, {"_moneyButton"}},
         {{"item/claim_gift"}, {receiveGift, "giftCenterButtonTapped"}, {"Accept"}},
     },
     true},
    {"Facebook",
     {
         {{"/picture"}, {}, {arrive}},
         {{"item/claim_ticket"}, {}, {receiveTicket}},
         {{"user_room_status"}, {}, {askAboutSecretRoom}},
     },
     true},
    {"WaitingRoom",
     {
         {{"game/enter_room", "sub_room_status"}, {}, {tapRoom}},
         {{"game/auto_daub", "game/buy_card", "game/refund", "game/refund_auto_daub"},
          {sitDown},
          {"choose_normal_2.png", "buyAutoDaubTapped", "Lobby"}},
         {{"chat/get", "chat/add"}, {sitDown}, {"chatButtonTapped", "chatInput", sayHello, "Send"}},
     }},
    {"Round",
     {
         {{"sub_room_status", "chat/get", "game/get_power_item"}, {startRound}, {}},
         {{"game/use_power_item"}, {startRound, chargePower}, {"_powerMenuItem"}},
         {{"game/bingo_raw"}, {startRound}, {callBingo}},
         {{"game/open_chest"}, {startRound, daubChests, endRound, "No, thanks"}, {"_openChestBtn"}},
         {{"game/auto_daub"}, {startRoundByHand}, {"clickStick"}},
         {{"item/buy"}, {runOutOfPower, startRound}, {"buyPowerButtonTapped"}},
         {{"game/switch_game"}, {startRound}, {callOffRound}},
         {{"game/get_more_ball"}, {startRound, endRound}, {"clickYes"}},
         {{"game/claim_raw_reward", "game/enter_room"}, {startRound, endRound}, {"No, thanks", "Continue"}},
     }},
};

class FaultSweep : public RoughJourney, public testing::WithParamInterface<Area> {
protected:
    void spoilAndRecover(const Errand& errand, const char* request, Fault fault) {
        // Taken before the preparation, so what was spent there, on cards for example, has to be
        // covered by a refund as well.
        const server::Player before = server.player();
        play(errand.preparation, [] { return false; });

        // A wire of its own tells when the fault has struck.
        const auto trap = std::make_shared<Wire>();
        trap->spoil("", fault);
        // The bound copy of the shared pointer keeps the trap alive for as long as the wire holds
        // this interceptor, even after this call has returned.
        wire.intercept(request, std::bind_front(&Wire::carry, trap));
        const auto struck = [&] { return trap->count() > 0; };
        // Once the fault has struck, the remaining steps are dropped, because the screen they were
        // written for may be gone.
        play(errand.steps, struck);
        // Covers requests that the game sends in its own time after the last step. If the request
        // is not sent at all, the pass fails here instead of passing without a fault.
        waitUntil("the request", struck, longestWait);

        // Cleared after the fault and before the recovery, so a refund noted during the
        // preparation or an earlier pass does not count.
        refundRecorded = false;
        findWayToLobby();
        expectBooksToAgreeAfterLogin();
        // Both numbers run on through the whole game. A payment whose check was spoiled must still
        // end up credited, and no more than once.
        EXPECT_EQ(server.player().purchases, _paidPurchases);
        // A refund that the server refuses is not owed.
        if (refundRecorded && !(fault == Fault::Refusal && std::string_view(request).starts_with("game/refund"))) {
            // At least, not exactly: the player may have won something on the way, but must not
            // end up poorer after a refund.
            EXPECT_GE(server.player().chips, before.chips);
            EXPECT_GE(server.player().gems, before.gems);
        }
    }

private:
    static constexpr double longestWait = 240;

    // Runs the steps in order and asks before each one whether to stop. The preparation passes a
    // condition that is false throughout, so it is played to its end.
    void play(const std::vector<Step>& steps, const std::function<bool()>& interrupted) {
        for (const Step& step : steps) {
            if (interrupted())
                return;
            if (const auto* action = std::get_if<Action>(&step))
                (*action)(*this);
            else if (const auto* button = std::get_if<const char*>(&step))
                pressButton(*button, interrupted);
            else
                findWayToLobby(interrupted);
        }
    }

    // Presses a button of the game or of a system dialog, whichever is there. The wait also ends
    // when the fault strikes, since the button may then not appear at all.
    void pressButton(const char* button, const std::function<bool()>& interrupted) {
        // Looks twice, a quarter of a second apart. If the button vanishes or loading begins after
        // the first look, the second waits for it afresh, so the tap does not go to a passing
        // screen.
        for (int look = 0; look < 2; ++look) {
            waitUntil(
                button, [&] { return interrupted() || java().dialog() || (sees(button) && !isLoading()); },
                longestWait);
            advance(0.25);
        }
        if (interrupted())
            return;
        // An open dialog comes first: the text is then taken as the answer to it, even if the game
        // shows a button of the same name.
        if (!java().dialog())
            return tap(button);
        answerDialog(button);
        // Counts "Buy" answers given to a dialog, for comparison with the purchases on the server.
        _paidPurchases += std::string_view(button) == "Buy" ? 1 : 0;
    }

    int _paidPurchases = 0;
};

TEST_P(FaultSweep, EverySpoiledRequestLeavesAWayOnAndTheBooksRight) {
    if (GetParam().withFacebook)
        loginWithFacebook();
    else
        loginAsGuest();
    server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 99; });
    changePlayer([](server::Player& player) {
        player.level = 20; // Far from the next one, whose popup would cover the payout.
        // Ample for a sweep that buys cards, items and rooms' treasures again and again in one
        // game.
        player.chips = player.gems = player.coins = player.keys = 90'000;
    });

    for (const Errand& errand : GetParam().errands) {
        for (const char* request : errand.requests) {
            for (const Fault fault : test::allFaults) {
                // Names the request and the fault in a failure message, as one test covers many
                // such pairs.
                SCOPED_TRACE(testing::Message() << request << " spoiled by " << fault);
                spoilAndRecover(errand, request, fault);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, FaultSweep, testing::ValuesIn(areas), testing::PrintToStringParamName());

/// These requests change who is logged in, so each fault needs a game of its own.
class AccountFaultSweep : public RoughJourney, public testing::WithParamInterface<Fault> {
protected:
    void spoilAndRecover(const char* request, const std::function<void()>& send) {
        server.editPlayer([](server::Player& player) { player.coins = 7777; });
        // Read before sending, because another player may be logged in afterwards. The final check
        // looks up this one, whose 7777 coins must not have been lost.
        const int owner = UserUtils::getPlayerId();
        // Otherwise a request from the login at the start, such as user/login, would satisfy the
        // wait below before the spoiled one was sent.
        wire.forgetRequests();
        wire.spoil(request, GetParam());
        send();
        waitUntil(request, [&] { return wire.count(request) > 0; });
        findWayToLobby();
        expectBooksToAgreeAfterLogin();
        EXPECT_GE(server.player(owner).coins, 7777);
    }
};

TEST_P(AccountFaultSweep, Link) {
    loginAsGuest();
    tap("Log in");
    tap("Continue");
    chooseFacebook();
    // Finds the button before the fault is set, so that nothing but the tap itself happens on the
    // spoiled network.
    aimAt("Move it");
    spoilAndRecover("user/fb_link", [&] { tap("Move it"); });
}

TEST_P(AccountFaultSweep, FacebookLogin) {
    loginWithFacebook();
    // No button is pressed after logging out: the wait inside expects the game to send the login
    // by itself.
    spoilAndRecover("user/login", [&] { logOut(*this); });
}

TEST_P(AccountFaultSweep, Logout) {
    loginWithFacebook();
    for (const char* button : {"profileButtonTapped", "_settingsButton"}) {
        tap(button);
        settle();
        // Lets each popup finish opening before the next button in it is tapped.
        advance(0.5);
    }
    spoilAndRecover("user/logout", [&] { tap("Logout"); });
}

INSTANTIATE_TEST_SUITE_P(Faults, AccountFaultSweep, testing::ValuesIn(test::allFaults));

} // namespace
