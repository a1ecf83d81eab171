#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// Numbered as on the wire.
enum class ItemType {
    Coins = 1,
    Chips = 2,
    Keys = 3,
    Power = 4,
    Gems = 5,
    Treasure = 6,
    Dauber = 7,
    Frame = 8,
    Wildcard = 10,
    Multiplier = 11,
    Unlimited = 12,
    Combo = 13,
    Ticket = 14,
    Experience = 16,
};

// The client knows these items by their numbers.
inline constexpr std::array PowerUps{100000, 100001, 100002, 100003, 100004, 100005, 100006, 100007};
inline constexpr int ChipPowerUp = 100004;
inline constexpr int DefaultDauber = 134000;
inline constexpr int NoFrame = 144000;

inline constexpr int MaximumCards = 8;
inline constexpr int Balls = 75;

/// So much of something: a reward or a price. Effects are measured in minutes.
struct Goods final {
    ItemType type = ItemType::Coins;
    int amount = 0;
    int itemId = 0; ///< 0 for a currency, and for power-ups or treasures that are left to chance.
};
using Bundle = std::vector<Goods>;

enum class Rarity { Common, Rare, Legendary };

struct Item final {
    [[nodiscard]] bool inChests() const { return type == ItemType::Treasure && rarity != Rarity::Legendary; }

    int id = 0;
    ItemType type = ItemType::Coins;
    std::string name;
    Goods contents;
    int usualAmount = 1; ///< What the price would buy without a bonus.
    std::optional<Goods> price;
    std::string tag;
    bool giftable = false;
    int level = 0;      ///< Needed to buy it.
    int odds = 0;       ///< A power-up's share of a package.
    int room = 0;       ///< Of a treasure or a frame.
    int collection = 0; ///< Of a treasure or a frame.
    Rarity rarity = Rarity::Common;
};

/// Sold for money.
struct Product final {
    int id = 0;
    std::string storeId;
    ItemType type = ItemType::Coins;
    std::string name;
    Bundle contents;
    std::string tag;
    int level = 0;
    int purchases = 0; ///< Earlier purchases needed.
    bool hidden = false;
};

/// Numbered as on the wire.
enum class RoomKind { Normal = 0, Tournament = 1, Secret = 2 };

struct Room final {
    int id = 0;
    std::string name;
    std::string description;
    RoomKind kind = RoomKind::Normal;
    int level = 1;
    bool downloaded = false;
    int artVersion = 1;
    std::vector<int> patterns;
    std::string patternText;

    int interval = 0; ///< The client's code for the pace of the draw.
    double secondsPerBall = 0;
    int firstBallDelay = 0;
    int balls = 0; ///< About when the house takes the last bingo.
    int bingos = 0;
    int endSeconds = 0; ///< When a client that has lost the server ends the round by itself.

    int cardChips = 0;
    int treasureCardGems = 0;
    int autoDaubGems = 0;
    Goods moreBalls;

    int experienceFactor = 0;
    int treasureExperienceFactor = 0;
    int coinFactor = 0;
    std::map<int, int> chipsByWinners;

    int powerDaubs = 0;
    int powerCooldown = 0;

    int ticket = 0; ///< The item that unlocks a secret room.
    int ticketsNeeded = 0;
    std::string unlockProduct;
};

struct Collection final {
    int id = 0;
    int room = 0;
    int dailyChips = 0;
    int gems = 0;
    int frame = 0;
    std::vector<int> treasures;
};

struct Level final {
    int id = 0;
    int experience = 0; ///< Needed to leave it.
    int coins = 0;      ///< For reaching it.
    int chips = 0;
};

struct Achievement final {
    int id = 0;
    int chain = 0;
    int level = 0;
    std::string name;
    std::string description;
    std::string counter;
    int target = 0;
    Bundle reward;
    int days = 0; ///< When positive, it is open only so long after the server first ran.
};

struct HousePlayer final {
    int id = 0;
    std::string facebookId;
    std::string name;
};

struct Campaign final {
    int id = 0;
    std::string name;
    std::string description;
    std::string package;
    int coins = 0;
};

struct DataFile final {
    int id = 0;
    int mediaVersion = 0;
    std::string folder;
    std::string sql;
};

struct ChestPrize final {
    int odds = 0;
    Goods goods;
};

struct RankPrize final {
    int from = 0;
    int to = 0;
    Bundle reward;
};

} // namespace server
