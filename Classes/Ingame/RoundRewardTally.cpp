/*
 * Adds up what a round's cards earn and writes the totals for the claim. `PayoutRates` holds the
 * factors that apply when a card is counted; `addDaubs` takes a card's cells, and `addCall` adds
 * the call's own rewards and an unconfirmed entry, which `confirmCall` later removes. Nothing here
 * checks whether a card was added before: the caller must add each one once.
 */
#include "Ingame/RoundRewardTally.h"

#include "Ingame/GameLogic3.h"
#include "Ingame/InGameCardData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace {

// Expects the factors in rising order of `start`. With starts 0, 5 and 10 and 7 winners, the first
// later one is 10, so the factor of 5 applies.
int chipFactorAfter(int winners, const std::vector<ChipFactor>& factors) {
    if (factors.empty())
        return 0;
    // The search begins at the second factor, so there is always one before the result, and the
    // first also covers winners below its own start.
    const auto later = std::find_if(factors.begin() + 1, factors.end(),
                                    [&](const ChipFactor& factor) { return factor.start > winners; });
    return std::prev(later)->chipFactor;
}

int countCells(const InGameCardData& card, bool InGameCellData::*flag) {
    return static_cast<int>(std::ranges::count_if(card.cells, [&](const InGameCellData* cell) { return cell->*flag; }));
}

int daubedCells(const InGameCardData& card, CellType type) {
    return static_cast<int>(std::ranges::count_if(
        card.cells, [&](const InGameCellData* cell) { return cell->validlyDaubed && cell->getCellType() == type; }));
}

} // namespace

PayoutRates PayoutRates::of(const Room& room, CardMode mode, int winners, bool doublePayout, bool rewardMultiplier) {
    // Both doublings together make a boost of 4.
    return {.expPerDaub = mode == CardMode::Treasure ? room.expFactorTh : room.expFactorNormal,
            .coinsPerCell = room.coinFactor,
            .chipsPerCall = chipFactorAfter(winners, room.chipFactors),
            .boost = (doublePayout ? 2 : 1) * (rewardMultiplier ? 2 : 1)};
}

void RoundRewardTally::addDaubs(const InGameCardData& card, const PayoutRates& rates) {
    const int daubs = countCells(card, &InGameCellData::validlyDaubed);
    // Free daubs earn experience, but not the centre, which every card has.
    const int freeDaubs = countCells(card, &InGameCellData::free) - 1;
    // With 10 valid daubs and 3 free cells, 12 cells earn experience.
    exp += (daubs + freeDaubs) * rates.expPerDaub * rates.boost;
    coins += daubedCells(card, CellType::Coin) * rates.coinsPerCell * rates.boost;
    gems += daubedCells(card, CellType::Gem) * rates.boost;
    keys += daubedCells(card, CellType::Key) * rates.boost;
    // Chests are not boosted, unlike the coins, gems and keys above.
    chests += daubedCells(card, CellType::Chest);
    validDaubs += daubs;
}

void RoundRewardTally::addCall(const InGameCardData& card, int bingoCount, const PayoutRates& rates) {
    addDaubs(card, rates);
    // A false call is entered with 0 bingos, by which `confirmCall` knows it from a winning one.
    unconfirmedCalls.push_back({card.cardId, std::max(0, bingoCount)});
    if (bingoCount < 1) {
        ++pendingFalseCalls;
        return;
    }
    ++validCalls;
    // Chips are paid per call: a card with three bingos earns them once.
    chips += rates.chipsPerCall * rates.boost;
    chests += daubedCells(card, CellType::CommonTreasure);
    treasurePieces += daubedCells(card, CellType::RareTreasure);
    // The pending count shrinks with each confirmation, while `bingos` keeps the round's total for
    // the payout popup.
    pendingBingos += bingoCount;
    bingos += bingoCount;
}

void RoundRewardTally::confirmCall(int cardId, int acceptedBingos) {
    const auto call = std::ranges::find(unconfirmedCalls, cardId, &UnconfirmedCall::cardId);
    if (call == unconfirmedCalls.end())
        return;
    // A bingo's reply leaves the false calls alone, and a false call's the bingos: another card's call may not have
    // been heard, and the claim must still report it.
    if (call->bingos > 0)
        pendingBingos -= std::clamp(acceptedBingos, 0, std::min(call->bingos, pendingBingos));
    else
        pendingFalseCalls = std::max(0, pendingFalseCalls - 1);
    // The entry goes even if fewer bingos were accepted: 2 out of 3 leave 1 in the pending count.
    unconfirmedCalls.erase(call);
}

std::string RoundRewardTally::toClaim() const {
    // The fields are told apart by position alone, so their order must not change. The bingos sent
    // are the pending ones, not the total.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", exp, coins, chips, gems, chests, treasurePieces, pendingBingos,
                       pendingFalseCalls, keys);
}

std::string RoundRewardTally::unconfirmedCards() const {
    // Cards 1 and 3 give "1|3"; with nothing unconfirmed the text is empty.
    return fmt::format("{}", fmt::join(unconfirmedCalls | std::views::transform(&UnconfirmedCall::cardId), "|"));
}

int countBingos(const InGameCardData& card, std::span<const int> drawnNumbers, const std::vector<int>& patternIds) {
    std::vector<cardCellType> cells;
    cells.reserve(card.cells.size());
    for (const InGameCellData* cell : card.cells) {
        cells.push_back({.position = cell->position,
                         .number = cell->number,
                         .validlyDaubed = cell->validlyDaubed,
                         .free = cell->free,
                         .holdsInstantBingo = cell->itemId == PowerItemId::InstantBingo});
    }
    return GameLogic3::sharedGameLogic()->checkWinPatterns(std::move(cells), drawnNumbers, patternIds);
}
