/*
 * Takes a player from the launch through login and lobby to bought cards, by taps and drags on the
 * screen and edits on the server. The steps build on one another: the logins change the server's
 * conditions before they launch, and `buyCards` expects the waiting room that `enterRoom` opens.
 */
#include "tests/support/rig/GameRig.h"

#include "AppDelegate.h"
#include "Inventory/Carousel.h"
#include "Inventory/InventoryHomeLayer.h"
#include "Inventory/LevelButton.h"
#include "MainScene.h"
#include "Startup/PlayMethodLayer.h"
#include "WaitingRoomLayer_i.h"
#include "engine/core/Clock.h"

#include <fmt/format.h>

namespace test {
namespace {

constexpr engine::Vec2 middleTile{320, 204};
/// As the menu bar's scene file tags them.
constexpr int balancesTag = 3;
constexpr int chipsTag = 1;

} // namespace

void GameRig::skipGreetings() {
    server.editConditions([](server::Conditions& conditions) {
        conditions.promotion = conditions.specialOffer = false;
        conditions.onNewPlayer = [](server::Player& player) {
            player.tutorialDone = true;
            // Days since 1970, worked out when the callback runs: at the rig's start time,
            // 1772625600 / 86400 gives 20516.
            player.bonusDay = static_cast<int>(engine::Clock::nowSeconds() / 86400);
        };
    });
}

void GameRig::launchToLogin(Resolution resolution) {
    // When the main scene exists already, nothing is launched and the resolution has no effect.
    if (!AppDelegate::getMainScene())
        launch(resolution);
    waitFor<PlayMethodLayer>();
}

void GameRig::chooseGuest() {
    tap("Play as Guest");
    tap("No, thanks");
}

void GameRig::chooseFacebook(const std::string& name) {
    tap("Log in with Facebook");
    answerDialog("Log In", std::nullopt, name);
}

void GameRig::loginAsGuest(Resolution resolution) {
    skipGreetings();
    launchToLogin(resolution);
    chooseGuest();
    waitForLobby();
}

void GameRig::loginWithFacebook(const std::string& name) {
    skipGreetings();
    launchToLogin();
    chooseFacebook(name);
    // The reward may stand in front of the lobby, so either one ends the wait and the next line
    // finds out which it was.
    waitUntil("the lobby or the reward for linking", [&] { return sees<Carousel>() || sees("clickOK"); });
    if (sees("clickOK"))
        tap("clickOK");
    waitForLobby();
}

void GameRig::waitForLobby() {
    waitFor<Carousel>();
    settle();
    advance(0.4);
}

void GameRig::changePlayer(const std::function<void(server::Player&)>& change) {
    server.editPlayer(change);
    AppDelegate::getMainScene()->goToHome();
    waitForLobby();
}

std::string GameRig::menuBarChips() {
    return textOf(tagged(chipsTag).in(tagged(balancesTag).in(named("_menuLayer"))));
}

void GameRig::showRoom(const std::string& name) {
    const engine::Node* tile = waitFor<Carousel>().findByName(name);
    if (!tile)
        fail("The lobby has no room called " + name);
    // Measured anew at each call, since the tile moves with the carousel.
    const auto offset = [&] { return tile->convertToWorldSpace({}).x - middleTile.x; };
    for (int turns = 0; std::abs(offset()) > 1 && turns < 20; ++turns) {
        // Each drag covers 140 points towards the middle. A tile at x = 460 is 140 too far right,
        // so the finger goes from 390 to 250. The loop ends within one point of the middle or
        // after 20 drags.
        const engine::Vec2 half(offset() > 0 ? 70 : -70, 0);
        drag(middleTile + half, middleTile - half, 0.2);
        advance(0.4);
    }
}

void GameRig::enterRoom(const std::string& name) {
    showRoom(name);
    tap(middleTile);
    waitFor<WaitingRoomLayer_i>();
    settle();
}

void GameRig::buyCards(int cards, int withAutoDaub, const std::string& kind) {
    tap(picture(fmt::format("choose_{}_{}.png", kind, cards)));
    if (withAutoDaub == 0) {
        tap("noAutoDaubTapped");
    } else {
        // The label is read again after each tap. If it shows 4 and 2 are wanted, two taps on the
        // reducing button follow; the number of cards bounds the taps, so the loop always ends.
        const auto chosen = [&] { return std::stoi(textOf("_numLabelBMfont")); };
        for (int taps = 0; chosen() != withAutoDaub && taps < cards; ++taps)
            tap(chosen() > withAutoDaub ? "reduceAutoDaubCardTapped" : "addAutoDaubCardTapped");
        tap("buyAutoDaubTapped");
    }
    waitFor(named("countdown"));
}

} // namespace test
