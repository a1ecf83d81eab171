#pragma once

#include "tests/support/rig/Rig.h"

class InGameRoomViewLayer;

namespace test {

/// The rig with the steps that many journeys and benchmarks share, such as logging in or buying cards. Each area of
/// the game defines its steps in a source of its own, GameRig_<Area>.cpp, out of what a player can do.
class GameRig : public Rig {
public:
    /// From now on new players skip the tutorial, and the lobby greets them with no popups.
    void skipGreetings();
    void launchToLogin(Resolution resolution = Resolution::HD);
    /// These two launch and log in, from the login choice if the game is there already, and skip the greetings.
    void loginAsGuest(Resolution resolution = Resolution::HD);
    void loginWithFacebook(const std::string& name = "Robin Reed");
    /// The taps alone, whatever comes of them.
    void chooseGuest();
    void chooseFacebook(const std::string& name = "Robin Reed");
    void waitForLobby();
    /// Changes the player on the server, and has the lobby arrive again to learn of it.
    void changePlayer(const std::function<void(server::Player&)>& change);

    /// The chips on the menu bar of the lobby or the treasures, which show what the player state held when the screens
    /// were last told of a change.
    std::string menuBarChips();

    /// Turns the carousel until the room is in its middle.
    void showRoom(const std::string& name);
    void enterRoom(const std::string& name);
    /// From the waiting room's choice to its countdown. The kind is "normal", "treasure" or "tournament".
    void buyCards(int cards, int withAutoDaub = 0, const std::string& kind = "normal");

    /// Buys the cards and waits out the countdown.
    InGameRoomViewLayer& startRound(int cards, int withAutoDaub = 0, const std::string& kind = "normal");
    /// Plays until that many balls have been drawn and the last one is showing.
    void waitForBall(int count);
    /// Taps every cell in view that has been drawn and not yet daubed.
    void daubDrawnCells();
    /// Daubs the card, which must be in view, until it holds a bingo, and calls it.
    void playToBingo(int cardId = 1);
    void callBingo(int cardId = 1);
    /// Has the house take the last bingo, declines five more balls and waits for the payout.
    void finishRound();
};

} // namespace test
