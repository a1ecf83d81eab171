#pragma once

#include "tests/journeys/Journey.h"

/// For journeys that mistreat the game, and so cannot know which screen comes next.
class RoughJourney : public Journey {
protected:
    /// Presses whatever leads out of the topmost popup or screen, until the lobby lies open. Fails where nothing does.
    void findWayToLobby(const std::function<bool()>& interrupted = [] { return false; });
    /// Logs in again, after which no refund may be owed and the game must know the server's balances.
    void expectBooksToAgreeAfterLogin();

    /// Set when a refund is seen to be on record on the way to the lobby.
    bool refundRecorded = false;

private:
    [[nodiscard]] bool takeAnExit();
};
