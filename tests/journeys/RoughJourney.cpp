/*
 * Leads the game back to the lobby from a screen that the journey cannot foresee, by trial. Each
 * turn lets time pass, waits for loading to end, notes a refund on record, and then either answers
 * a system dialog, stops at the lobby or presses an exit. The check of the balances logs in again
 * by the same route and then compares the game's figures with the server's.
 */
#include "tests/journeys/RoughJourney.h"

#include "AppDelegate.h"
#include "Inventory/Carousel.h"
#include "Layer/TutorialLayer.h"
#include "MainScene.h"
#include "Popup/Popup.h"
#include "Services/Model/Currency.h"
#include "Services/PlayerState/UserUtils.h"

namespace {

/// Captions, names and pictures; the first that shows is taken.
constexpr const char* exits[] = {"Retry",
                                 "Reconnect",
                                 "Leave",
                                 "No, thanks",
                                 "Ok",
                                 "OK",
                                 "Continue",
                                 "Skip",
                                 "round_close.png",
                                 "close_pop.png",
                                 "vip_combo.png",
                                 "Lobby",
                                 "noAutoDaubTapped",
                                 "Play as Guest",
                                 "startTutorialTapped",
                                 "tutEnterRoom"};

// A try takes at least half a second of game time, so the search gives up after 75 seconds or
// more.
constexpr int mostTries = 150;

} // namespace

bool RoughJourney::takeAnExit() {
    if (const auto* tutorial = find<TutorialLayer>()) {
        // The tutorial goes first, before any popup is searched, and is tapped inside the area it
        // gives as touchable.
        tap(tutorial->getCanTouchRect().center());
        return true;
    }
    // A page of the shop is a popup without an exit of its own, so the popups beneath are tried too.
    std::vector<test::Sighting> layers = ofType<Popup>().matches();
    if (layers.empty())
        layers = ofType<MainScene>().matches();
    for (const test::Sighting& layer : layers) {
        // The layer counts before the caption: "Lobby" in the first layer is taken even if a later
        // layer shows "Retry".
        for (const char* exit : exits) {
            for (const Target& look : {exactText(exit), named(exit), picture(exit)}) {
                if (const Target button = look.in(layer.node); sees(button)) {
                    tap(placeOf(button));
                    return true;
                }
            }
        }
    }
    return false;
}

void RoughJourney::findWayToLobby(const std::function<bool()>& interrupted) {
    for (int tries = 0; tries < mostTries; ++tries) {
        if (interrupted())
            return;
        advance(0.5);
        // A system dialog ends the wait as well, since it can be up while the indicator still
        // turns.
        waitUntil("the loading indicator to go", [this] { return !isLoading() || java().dialog(); });
        // Once seen, a refund stays noted, even if a login on the way settles it and clears the
        // record.
        refundRecorded = refundRecorded || UserUtils::getRefundType() > RefundType::None;
        if (const auto dialog = java().dialog())
            answerDialog(dialog->buttons.front());
        else if (sees<Carousel>() && !sees<Popup>())
            return;
        else if (!takeAnExit())
            advance(1);
    }
    fail("There is no way to the lobby");
}

void RoughJourney::expectBooksToAgreeAfterLogin() {
    AppDelegate::getMainScene()->goToPlayMethod();
    findWayToLobby();
    // Read after the lobby is reached, so that whatever the login itself paid back is included.
    const server::Player player = server.player();
    EXPECT_EQ(UserUtils::getRefundType(), RefundType::None);
    EXPECT_EQ(UserUtils::getCoinCount(), player.coins);
    EXPECT_EQ(UserUtils::getChipCount(), player.chips);
    // The game's tokens are the server's gems.
    EXPECT_EQ(UserUtils::getTokenCount(), player.gems);
    EXPECT_EQ(balanceOf(ItemType::Keys), player.keys);
    EXPECT_EQ(balanceOf(ItemType::Power), player.powerItems());
}
