/*
 * Holds eight-bit RGBA colours and the channel-by-channel multiplication on which premultiplying
 * is built, plus a few named constants. Channels left out default to 255, so three values give an
 * opaque colour.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Straight (not premultiplied) colour.
struct Color {
    constexpr bool operator==(const Color&) const = default;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color fromHex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                static_cast<std::uint8_t>(rgb)};
    }
    [[nodiscard]] constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // The factor's own alpha stays at 255, so the alpha comes through unchanged.
    [[nodiscard]] constexpr Color premultiplied() const { return *this * Color{a, a, a}; }
    constexpr Color operator*(Color other) const {
        // Adding 127 rounds to the nearest: 100 times 99 gives (9900 + 127) / 255 = 39, where
        // plain division would give 38.
        const auto mix = [](int one, int two) { return static_cast<std::uint8_t>((one * two + 127) / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
