/*
 * Works out the two `Transform` operations that take more than a line: bounding a mapped rectangle
 * and inverting a map.
 */
#include "engine/core/Geometry.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Only the negative parts of the two edges move the corner left or down.
    return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
            corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float farAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {farAway, farAway}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // The result's offset is still zero here, so `apply` uses the inverted axes alone. Doubling
    // with an offset of (10, 0) inverts to halving with (-5, 0).
    result.offset = -result.apply(offset);
    return result;
}

} // namespace engine
