/*
 * Turns the settings and state of a round into answers for the rest of the game: draw pace,
 * validity of a draw order, how a game ended, power bar picture, weighted picks and currency
 * icons. The functions keep no state between calls. Mostly they work alone, but currencyIcon takes
 * its currency from currencyOfPrice and so shares its fallback.
 */
#include "Ingame/RoundRules.h"

#include "Services/Model/Room.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>

// An intervalType that is not in the table gets the default pace of one ball every 5 seconds.
DrawPace DrawPace::of(const Room& room) {
    static constexpr std::pair<int, DrawPace> paces[] = {
        {2, {20, DrawType::FiveBalls}}, {3, {3.5F}}, {4, {2.5F}}, {5, {3}},
        {6, {18, DrawType::FiveBalls}}, {7, {6}},    {8, {4}},    {9, {7}},
    };
    for (const auto& [code, pace] : paces) {
        if (code == room.intervalType)
            return pace;
    }
    return {};
}

int DrawPace::ballsWithin(int seconds) const {
    return static_cast<int>(static_cast<double>(seconds) * ballsPerDraw() / interval);
}

bool isPlayableDrawOrder(std::span<const int> order) {
    return order.size() == bingo::ballCount &&
           std::ranges::all_of(order, [](int number) { return number >= 1 && number <= bingo::ballCount; });
}

GameEnding judgeEnding(const std::string& boughtGameId, const SubRoomStatus& status) {
    constexpr int longestWait = 10;
    if (boughtGameId.empty())
        return GameEnding::GameUnknown;
    if (boughtGameId == status.currentGameId)
        return GameEnding::RoundOver;
    if (boughtGameId != status.nextGameId)
        return GameEnding::GameGone;
    // Widened before subtracting, so distant start times cannot overflow an int. A wait of exactly
    // 10 still counts as coming, 11 as late; a next start below 1 is late whatever the difference.
    const std::int64_t wait = std::int64_t{status.nextGameStart} - status.currentGameStart;
    return status.nextGameStart < 1 || wait > longestWait ? GameEnding::NextGameLate : GameEnding::NextGameComing;
}

// Up to 60 steps, the frames are counted back from the full bar, so a remainder of the division
// falls to the first step: with 7 steps of 8 frames, charge 6 gives 52 and charge 1 gives 12.
// Above 60 steps a proportion is used, as frames / steps would be 0; the floor of 1 catches charge
// 1 of 100.
int PowerScale::frameAt(int charge) const {
    if (charge < 1)
        return 1;
    if (charge >= steps)
        return frames;
    if (steps > frames)
        return std::max(1, static_cast<int>(std::int64_t{charge} * frames / steps));
    return frames + (charge - steps) * (frames / steps);
}

const Currency& currencyOfPrice(ItemType type) {
    const Currency* currency = Currency::of(type);
    return currency ? *currency : *Currency::of(ItemType::Tokens);
}

// Walks the weights, taking each from the drawn number until it falls below zero. With weights 20
// and 30, a draw of 19 gives index 0, 20 gives index 1, and 50 uses up both and gives -1.
int randomFromPercent(std::span<const int> weights) {
    int rest = engine::Random::below(100);
    for (int index = 0; index < std::ssize(weights); ++index) {
        rest -= weights[index];
        if (rest < 0)
            return index;
    }
    return -1;
}

std::string currencyIcon(ItemType type, IconSize size) {
    std::string name = currencyOfPrice(type).icon;
    // The number goes in before the last dot, so "coin.png" in the small size becomes "coin2.png".
    // A name without a dot makes insert throw std::out_of_range.
    return name.insert(name.rfind('.'), std::to_string(static_cast<int>(size)));
}
