#pragma once

#include "engine/core/Color.h"

#include <array>
#include <optional>

/// The inks that a player can choose. The numbers are the server's, so others may arrive.
enum class DauberColor : int { Red = 1, Yellow = 2, Green = 3, Blue = 4, Purple = 5 };

inline constexpr std::array<engine::Color, 5> DAUBER_COLORS{
    {{232, 63, 36}, {255, 182, 4}, {77, 211, 1}, {0, 157, 217}, {190, 122, 231}}};

/// Every player owns it, whether or not the server lists it.
inline constexpr int defaultDauberId = 134000;

/// Nothing for a value that is no ink.
[[nodiscard]] constexpr std::optional<engine::Color> tintOf(DauberColor color) {
    if (color < DauberColor::Red || color > DauberColor::Purple)
        return std::nullopt;
    return DAUBER_COLORS[static_cast<std::size_t>(color) - 1];
}
