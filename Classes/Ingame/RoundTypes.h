#pragma once

#include "Services/Replies/SubRoomStatus.h"

namespace bingo {
inline constexpr int cardSide = 5;
inline constexpr int cellsPerCard = cardSide * cardSide;
/// Positions run from 1, column by column and top to bottom.
inline constexpr int centrePosition = 13;
inline constexpr int numbersPerColumn = 15;
inline constexpr int ballCount = cardSide * numbersPerColumn;
} // namespace bingo

enum class InGameCardStatus {
    Normal = 0,
    RoundOver = 1,     ///< The draw ended without a call on this card.
    RewardCounted = 2, ///< The daubs of such a card were added to the round's totals.
    Bingo = 3,
    FalseBingo = 4,
};

enum class BingoCallState { None = 0, Queued = 1, Sent = 2, Answered = 3 };

enum class AutoDaubPurchase { None = 0, Asked = 2, Bought = 3 };

enum class DrawType { OneBall = 11, FiveBalls = 12 };

/// What the power button can hold and a cell can carry.
enum class PowerItemId {
    None = 0,
    RareTreasure = 1,
    CommonTreasure = 2,
    Key = 3,
    FreeDaub = 100000,
    FiveFreeDaubs = 100001,
    InstantBingo = 100002,
    Coin = 100003,
    Chip = 100004,
    Gem = 100005,
    Chest = 100006,
    DoublePayout = 100007,
};

/// The class of reward that a cell counts towards.
enum class CellType {
    None = 0,
    Free = 1,
    Coin = 2,
    Chest = 3,
    Chip = 4,
    Gem = 5,
    RareTreasure = 6,
    InstantBingo = 7,
    CommonTreasure = 8,
    Key = 10,
};

[[nodiscard]] CellType cellTypeOf(PowerItemId item);
