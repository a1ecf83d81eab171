#pragma once

#include "Ingame/InGameCardData.h"

#include <array>
#include <span>

/// Deals and keeps the cards of the round. The server never sees their numbers. GL thread only.
class InGameRoomDataHandler final {
public:
    using Cards = std::vector<engine::RefPtr<InGameCardData>>;

    [[nodiscard]] static InGameRoomDataHandler* sharedInGameRoomDataHandle();

    /// Replaces the last round's cards. A card without a flag has no auto-daub.
    void init(int cardCount, const std::vector<bool>& autoDaubFlags);
    /// One fixed card, which draws and random items never reach.
    void initForTutorial();

    [[nodiscard]] const Cards& getCards() const { return _cards; }
    [[nodiscard]] InGameCardData* getCardDataById(int cardId) const;

    void updateDrawedNum(int number);
    /// Auto-daubs the number, and gives the cells that this daubed.
    std::vector<InGameCellData*> updateDaubedNum(int number);
    void removeBlankCell(const InGameCellData* cell);

    /// No card is in view afterwards.
    void resetCardGotStatus();
    /// Normal cards become round-over ones, and back again.
    void setCardGameOverStatus() { changeStatus(InGameCardStatus::Normal, InGameCardStatus::RoundOver); }
    void resetCardGameOverStatus() { changeStatus(InGameCardStatus::RoundOver, InGameCardStatus::Normal); }
    [[nodiscard]] bool checkAnyCardNormal() const { return firstWith(InGameCardStatus::Normal) != nullptr; }
    [[nodiscard]] bool checkAllCardsFinished() const { return !checkAnyCardNormal() && !getCardDataGameOver(); }
    [[nodiscard]] InGameCardData* getCardDataGameOver() const { return firstWith(InGameCardStatus::RoundOver); }

    /// The next call to report; null while another is on its way.
    [[nodiscard]] InGameCardData* getCardDataCallingBingo() const;
    [[nodiscard]] InGameCardData* getCardDataProcessingBingo() const { return firstWith(BingoCallState::Sent); }
    void updateAllCardDataFinishBingo();

    /// The cards in view get their items from the game screen, which animates them.
    void givePowerItemToCellsNotInView(PowerItemId item);
    void givePowerItemToCellsFromColumnNotInView(int column, PowerItemId item);

private:
    using Column = std::array<int, bingo::cardSide>;

    InGameRoomDataHandler() = default;

    void clear();
    InGameCardData& genCardData();
    [[nodiscard]] static Column drawFiveNum(int column);
    InGameCardData& addCard(const std::array<Column, bingo::cardSide>& numbers);

    [[nodiscard]] std::span<InGameCellData* const> cellsBearing(int number) const;
    [[nodiscard]] InGameCardData* firstWith(InGameCardStatus status) const;
    [[nodiscard]] InGameCardData* firstWith(BingoCallState state) const;
    void changeStatus(InGameCardStatus from, InGameCardStatus to);

    Cards _cards;
    std::array<std::vector<InGameCellData*>, bingo::ballCount> _cellsByNumber;
};
