/*
 * Deals the cards of a round and keeps their state in one shared instance. init or initForTutorial
 * replaces the cards, and _cellsByNumber leads from a number straight to the dealt cells that bear
 * it. A draw must go through updateDrawedNum before updateDaubedNum, which skips undrawn cells.
 * Lookups by status or call state scan the cards in dealing order. Random items reach a card
 * through its blank list, which a picked or auto-daubed cell leaves.
 */
#include "Ingame/InGameRoomDataHandler.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>

using namespace bingo;

namespace {

bool takesItemsUnseen(const InGameCardData& card) {
    return !card.inView && card.status == InGameCardStatus::Normal;
}

void placeItem(InGameCellData* cell, PowerItemId item) {
    if (!cell || cell->itemTaken || cell->free || cell->itemId != PowerItemId::None)
        return;
    cell->itemId = item;
    cell->free = cellTypeOf(item) == CellType::Free;
}

} // namespace

InGameRoomDataHandler* InGameRoomDataHandler::sharedInGameRoomDataHandle() {
    static InGameRoomDataHandler instance;
    return &instance;
}

void InGameRoomDataHandler::clear() {
    // These are plain pointers into the cards, so they go before the cards are released.
    _cellsByNumber = {};
    _cards.clear();
}

void InGameRoomDataHandler::init(int cardCount, const std::vector<bool>& autoDaubFlags) {
    clear();
    for (int index = 0; index < cardCount; ++index)
        genCardData().autoDaub = index < std::ssize(autoDaubFlags) && autoDaubFlags[index];
}

void InGameRoomDataHandler::initForTutorial() {
    clear();
    // Numbers are listed column by column. addCard alone fills neither the number index nor the
    // blank list, which keeps draws and random items away from this card.
    addCard(
        {{{8, 17, 6, 5, 12}, {27, 25, 28, 19, 20}, {35, 37, 38, 30, 31}, {45, 39, 48, 57, 51}, {69, 71, 60, 56, 52}}});
}

InGameCardData& InGameRoomDataHandler::genCardData() {
    std::array<Column, cardSide> numbers{};
    for (int column = 0; column < cardSide; ++column)
        numbers[column] = drawFiveNum(column);
    InGameCardData& card = addCard(numbers);
    for (InGameCellData* cell : card.cells) {
        // The centre is never blank, yet it is still indexed by its number, so auto-daubing has to
        // check free.
        if (!cell->free)
            card.addBlankCell(cell);
        _cellsByNumber[cell->number - 1].push_back(cell);
    }
    return card;
}

InGameRoomDataHandler::Column InGameRoomDataHandler::drawFiveNum(int column) {
    std::array<int, numbersPerColumn> candidates{};
    // With fifteen numbers to a column, column 2 would hold 31 to 45. Taking the first few after a
    // shuffle rules out repeats.
    std::iota(candidates.begin(), candidates.end(), column * numbersPerColumn + 1);
    engine::Random::shuffle(candidates);
    Column picked{};
    std::copy_n(candidates.begin(), cardSide, picked.begin());
    return picked;
}

InGameCardData& InGameRoomDataHandler::addCard(const std::array<Column, cardSide>& numbers) {
    InGameCardData& card = *_cards.emplace_back(InGameCardData::create());
    card.cardId = static_cast<int>(_cards.size());
    for (int index = 0; index < cellsPerCard; ++index) {
        InGameCellData& cell = *card.cells.emplace_back(InGameCellData::create());
        cell.card = &card;
        cell.position = index + 1;
        // Cells go column by column: with five to a side, index 7 is position 8, in column 1 at
        // row 2, both counted from 0.
        cell.column = index / cardSide;
        cell.number = numbers[cell.column][index % cardSide];
        cell.free = cell.position == centrePosition;
    }
    return card;
}

InGameCardData* InGameRoomDataHandler::getCardDataById(int cardId) const {
    return cardId >= 1 && cardId <= std::ssize(_cards) ? _cards[cardId - 1].get() : nullptr;
}

std::span<InGameCellData* const> InGameRoomDataHandler::cellsBearing(int number) const {
    if (number < 1 || number > ballCount)
        return {};
    return _cellsByNumber[number - 1];
}

void InGameRoomDataHandler::updateDrawedNum(int number) {
    for (InGameCellData* cell : cellsBearing(number))
        cell->drawn = true;
}

std::vector<InGameCellData*> InGameRoomDataHandler::updateDaubedNum(int number) {
    std::vector<InGameCellData*> daubed;
    for (InGameCellData* cell : cellsBearing(number)) {
        if (!cell->card->autoDaub || cell->daubed || cell->free || !cell->drawn)
            continue;
        removeBlankCell(cell);
        // itemTaken is set even if the cell held no item, so placeItem refuses the cell from now
        // on.
        cell->daubed = cell->itemTaken = cell->validlyDaubed = cell->charged = true;
        daubed.push_back(cell);
    }
    return daubed;
}

void InGameRoomDataHandler::removeBlankCell(const InGameCellData* cell) {
    for (InGameCardData* card : _cards)
        card->removeBlankCell(cell);
}

void InGameRoomDataHandler::resetCardGotStatus() {
    for (InGameCardData* card : _cards)
        card->inView = false;
}

void InGameRoomDataHandler::changeStatus(InGameCardStatus from, InGameCardStatus to) {
    // Each changed card stops matching the old status, which ends the loop, so the two statuses
    // must differ.
    while (InGameCardData* card = firstWith(from))
        card->status = to;
}

InGameCardData* InGameRoomDataHandler::firstWith(InGameCardStatus status) const {
    const auto found = std::ranges::find(_cards, status, &InGameCardData::status);
    return found == _cards.end() ? nullptr : found->get();
}

InGameCardData* InGameRoomDataHandler::firstWith(BingoCallState state) const {
    const auto found = std::ranges::find(_cards, state, &InGameCardData::callState);
    return found == _cards.end() ? nullptr : found->get();
}

InGameCardData* InGameRoomDataHandler::getCardDataCallingBingo() const {
    // One call at a time: a queued card waits while another is sent, and the lowest card id goes
    // first.
    return getCardDataProcessingBingo() ? nullptr : firstWith(BingoCallState::Queued);
}

void InGameRoomDataHandler::updateAllCardDataFinishBingo() {
    for (InGameCardData* card : _cards) {
        // Calls that are still queued become answered too, without having been sent.
        if (card->callState != BingoCallState::None)
            card->callState = BingoCallState::Answered;
    }
}

void InGameRoomDataHandler::givePowerItemToCellsNotInView(PowerItemId item) {
    for (InGameCardData* card : _cards) {
        // The picked cell leaves the blank list even if placeItem then refuses it.
        if (takesItemsUnseen(*card))
            placeItem(card->randomBlankCellFromAll(), item);
    }
}

void InGameRoomDataHandler::givePowerItemToCellsFromColumnNotInView(int column, PowerItemId item) {
    for (InGameCardData* card : _cards) {
        if (takesItemsUnseen(*card))
            placeItem(card->randomBlankCellFromColumn(column), item);
    }
}
