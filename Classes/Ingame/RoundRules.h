#pragma once

#include "Ingame/RoundTypes.h"
#include "Services/Model/Currency.h"

#include <span>

struct Room;

/// How fast a room draws its balls.
struct DrawPace final {
    [[nodiscard]] static DrawPace of(const Room& room);

    [[nodiscard]] int ballsPerDraw() const { return type == DrawType::FiveBalls ? 5 : 1; }
    [[nodiscard]] float secondsPerBall() const { return interval / static_cast<float>(ballsPerDraw()); }
    /// How many balls a round of that length draws.
    [[nodiscard]] int ballsWithin(int seconds) const;

    float interval = 5; ///< Seconds from one draw to the next.
    DrawType type = DrawType::OneBall;
};

/// 75 numbers of the game. Repeats are allowed: the tutorial's order has some.
[[nodiscard]] bool isPlayableDrawOrder(std::span<const int> order);

/// What it means for the player that the running game has no bingo left.
enum class GameEnding {
    GameUnknown,   ///< No game was ever bought, as far as the client knows.
    RoundOver,     ///< It was the player's game.
    GameGone,      ///< The player's game is neither running nor next.
    NextGameLate,  ///< The player's game is next, but not about to begin.
    NextGameComing ///< The player's game is about to begin.
};
[[nodiscard]] GameEnding judgeEnding(const std::string& boughtGameId, const SubRoomStatus& status);

/// The power bar is drawn with 60 pictures, however many daubs fill it.
struct PowerScale final {
    static constexpr int frames = 60;
    static constexpr int defaultSteps = 3;

    explicit PowerScale(int daubsNeeded = defaultSteps) : steps(daubsNeeded < 1 ? defaultSteps : daubsNeeded) {}

    /// The picture of the bar at rest, from 1.
    [[nodiscard]] int frameAt(int charge) const;

    int steps;
};

/// A price in anything that is no currency is taken to be in gems.
[[nodiscard]] const Currency& currencyOfPrice(ItemType type);

/// An index, drawn by weights that are percentages; -1 for what they leave of 100.
[[nodiscard]] int randomFromPercent(std::span<const int> weights);

/// The number that ends the name of a currency's icon of that size.
enum class IconSize { Small = 2, Large = 7 };
[[nodiscard]] std::string currencyIcon(ItemType type, IconSize size);
