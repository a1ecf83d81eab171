#pragma once

#include "server/Conditions.h"
#include "server/Player.h"
#include "server/catalogue/Catalogue.h"
#include "server/common/Dice.h"
#include "server/common/Refusal.h"
#include "server/storage/Database.h"

namespace server {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;

/// What the rules work with during one transaction, in which time stands still.
struct Context final {
    /// Days begin at midnight UTC.
    [[nodiscard]] int today() const { return static_cast<int>(now / SecondsPerDay); }
    [[nodiscard]] std::int64_t midnight() const { return (today() + 1) * std::int64_t{SecondsPerDay}; }

    Database& database;
    const Catalogue& catalogue;
    Conditions& conditions;
    Dice& dice;
    std::int64_t now;
};

} // namespace server
