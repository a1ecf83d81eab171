/*
 * Plays the tutorial through the interface, from a new guest's login to the lobby, then checks the
 * requests, the server's record and the client's flag. Guided taps wait until the overlay's touch
 * rectangle covers their target. A second journey closes a popup unclaimed and expects no tutorial
 * in the next room.
 */
#include "tests/journeys/RoundJourney.h"

#include "Layer/TutorialLayer.h"
#include "Services/PlayerState/UserUtils.h"

namespace {

class TutorialJourney : public RoundJourney {
protected:
    /// Waits until the overlay lets touches through to the thing, and taps it.
    void follow(const Target& target, const std::string& pictureName = {}) {
        waitUntil("the tutorial to point at " + target.description(), [&] {
            const auto* overlay = find<TutorialLayer>();
            return overlay && sees(target) && overlay->getCanTouchRect().contains(placeOf(target));
        });
        if (!pictureName.empty())
            portrait(pictureName);
        tap(target);
    }
    // Looks inside the card, so that the same digits elsewhere on the screen do not match.
    static Target cell(int number) { return exactText(std::to_string(number)).in(named("card")); }
};

TEST_F(TutorialJourney, LeadsANewPlayerToAFirstBingo) {
    launchToLogin();
    chooseGuest();
    tap("startTutorialTapped");
    tap("tutEnterRoom");
    follow(picture("choose_normal_1.png"));

    waitForText("Tap the number called");
    advance(1.1);
    tap(cell(27));
    // Neither this tap nor the one on 27 may daub anything, since the tutorial asks for 6 first.
    tap(engine::Vec2(185, 194));
    EXPECT_EQ(countCells(1, &InGameCellData::daubed), 0);
    follow(cell(6), "tutorial-daub");
    follow(cell(28));
    follow(cell(48));
    follow("_powerMenuItem", "tutorial-power");
    follow("clickBingo", "tutorial-bingo");
    tap("clickBingo");
    follow("Continue", "tutorial-payout");

    tap("completeTutorialTapped");
    waitForLobby();
    EXPECT_EQ(wire.count("tutor/cmplt"), 1);
    // The tutorial's round must not buy cards or power items from the server, so both counts have
    // to be 0.
    EXPECT_EQ(wire.count("game/buy_card") + wire.count("game/get_power_item"), 0);
    EXPECT_TRUE(server.player().tutorialDone);
    EXPECT_FALSE(UserUtils::getTutorialFlag());
    EXPECT_EQ(menuBarChips(), std::to_string(server.player().chips)) << "the daily bonus that the last popup claimed";
}

TEST_F(TutorialJourney, EndsAlsoWhenItsLastPopupIsClosedUnclaimed) {
    loginAsGuest();
    // A true flag marks a tutorial that is still due.
    UserUtils::setTutorialFlag(true);
    changePlayer([](server::Player&) {});
    tap("Popup::removePopup");
    enterRoom("Champions' Hall");
    EXPECT_FALSE(sees<TutorialLayer>());
}

} // namespace
