#pragma once

#include "Ingame/InGameRoomViewLayer.h"
#include "Popup/Round/PayoutPopupLayer2.h"
#include "tests/journeys/Journey.h"

/// Journeys on the game screen.
class RoundJourney : public Journey {
protected:
    /// Logs in and enters the room. The house leaves the last bingo alone, so that the journey decides the end.
    void sitDown(const std::string& room = "Clover Meadow", const std::function<void(server::Player&)>& change = {}) {
        loginAsGuest();
        server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 99; });
        if (change)
            changePlayer(change);
        enterRoom(room);
    }

    static InGameCardData& card(int id) {
        return *InGameRoomDataHandler::sharedInGameRoomDataHandle()->getCardDataById(id);
    }
    template <class Test>
    static int countCells(int cardId, Test test) {
        return static_cast<int>(std::ranges::count_if(
            card(cardId).cells, [&](const InGameCellData* cell) { return std::invoke(test, *cell); }));
    }
    void tapCell(const InGameCellData& cell) { tap(cell.node->convertToWorldSpace({})); }
    InGameRoomViewLayer& game() { return waitFor<InGameRoomViewLayer>(); }

    /// Once a popup has finished popping in.
    void portrait(const std::string& name) {
        advance(0.6);
        screenshot(name);
    }
};

template <class Case>
class RoundJourneyWith : public RoundJourney, public testing::WithParamInterface<Case> {};
