#pragma once

/// The client evaluates only `Level` and `Collection`; the counters are the server's to judge.
enum class PrereqType : int {
    None = 0,
    Level = 1,
    Collection = 2,
    Trophy = 3,
    BingoCount = 4,
    FirstBingoCount = 5,
    CoinEarned = 6,
    CoinBetEarned = 7,
    ChipEarned = 8,
    TreasureChipEarned = 9,
    ChestOpened = 10,
    TreasureCount = 11,
    CollectionCount = 12,
    TrophyCount = 13,
    DauberCount = 14,
    FrameCount = 15,
    DailyBonusChipEarned = 16,
    ReferCount = 17,
    Ticket = 18,
    PurchaseCount = 19,
};

/// One condition on a room, an item or a store product.
struct Prereq final {
    bool operator==(const Prereq&) const = default;

    PrereqType type = PrereqType::None;
    int value = 0;    ///< The level, the id or the count; for `Ticket`, the ticket's item id.
    int quantity = 0; ///< The number of tickets; 0 for every other type.
};
