/*
 * Small float value types for layout and drawing, and the affine map that carries them from one
 * coordinate space to another. A `Rect` is an origin plus a `Size` and builds its tests and
 * arithmetic on `Vec2` and `Size`. A `Transform` keeps the images of the two unit axes and of the
 * origin, so mapping a point is a weighted sum, and maps are chained by multiplying them.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A place or a distance in points; y grows upwards.
struct Vec2 {
    constexpr Vec2() = default;
    // Layouts mix integers and floats freely, which braces would reject as narrowing.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, with no tolerance for rounding; the other types here do the same.
    constexpr bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
    // One side of zero or less is enough, so a negative size counts as empty too.
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X atX, Y atY, W w, H h)
        : x(static_cast<float>(atX)), y(static_cast<float>(atY)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Vec2 at, Size extent) : Rect(at.x, at.y, extent.width, extent.height) {}

    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 center() const { return origin() + size().center(); }
    [[nodiscard]] constexpr float maxX() const { return x + width; }
    [[nodiscard]] constexpr float maxY() const { return y + height; }
    [[nodiscard]] constexpr bool isEmpty() const { return size().isEmpty(); }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    // From (0, 0) and (5, 5), both 10 by 10, comes a 5 by 5 rectangle at (5, 5). When the two lie
    // apart the size is clamped to zero instead of going negative, and the origin then means
    // nothing.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.F, std::min(maxX(), other.maxX()) - left),
                std::max(0.F, std::min(maxY(), other.maxY()) - bottom)};
    }
    // Sharing only an edge is not enough, although `contains` accepts points on it: the common
    // part then has no width or no height.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    // Scales the origin as well, so a rectangle that does not start at (0, 0) also moves.
    constexpr Rect operator*(float factor) const { return {origin() * factor, size() * factor}; }
    constexpr bool operator==(const Rect&) const = default;

    // The lower left corner, as long as the size is not negative.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// An affine map: a point goes to `xAxis * x + yAxis * y + offset`.
struct Transform {
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
    /// The smallest upright rectangle around the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gives one that sends every point far outside any node.
    [[nodiscard]] Transform inverse() const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions, so they go through the outer axes without its offset; the
        // inner offset is a place and takes the full map. Doubling with an offset of (10, 0),
        // applied to an inner offset of (3, 0), gives (16, 0).
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.offset)};
    }

    // The defaults form the identity, which leaves points where they are.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;
};

} // namespace engine
