#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <vector>

/// `node->runAction(sequence(scaleTo(0.15F, 1.1F), call([this] { onOpened(); })))`. Durations are in seconds.
namespace engine::actions {

[[nodiscard]] Action moveTo(float duration, Vec2 position);
[[nodiscard]] Action moveBy(float duration, Vec2 distance);
[[nodiscard]] Action jumpBy(float duration, Vec2 distance, float height, int jumps);
[[nodiscard]] Action scaleTo(float duration, float scale);
[[nodiscard]] Action scaleTo(float duration, float scaleX, float scaleY);
[[nodiscard]] Action scaleBy(float duration, float factor);
/// Degrees, clockwise. `rotateTo` takes the shorter way round.
[[nodiscard]] Action rotateTo(float duration, float degrees);
[[nodiscard]] Action rotateBy(float duration, float degrees);
[[nodiscard]] Action fadeTo(float duration, std::uint8_t opacity);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
[[nodiscard]] Action fadeIn(float duration);
[[nodiscard]] Action fadeOut(float duration);
[[nodiscard]] Action tintTo(float duration, Color color);
[[nodiscard]] Action blink(float duration, int blinks);
/// For sprites. Null frames are left out, and an animation without any gives the null action.
[[nodiscard]] Action animate(Animation animation);
/// Calls the function every frame with the progress, from 0 to 1.
[[nodiscard]] Action tween(float duration, std::function<void(Node&, float progress)> apply);
[[nodiscard]] Action delay(float duration);

[[nodiscard]] Action call(std::function<void()> function);
[[nodiscard]] Action callWithNode(std::function<void(Node*)> function);
[[nodiscard]] Action place(Vec2 position);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action removeSelf();

/// One after another. A null action is logged and left out, here and in `together`.
[[nodiscard]] Action sequence(std::vector<Action> steps);
template <class... Rest>
[[nodiscard]] Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}
/// All at once, for as long as the longest takes.
[[nodiscard]] Action together(std::vector<Action> parts);
template <class... Rest>
[[nodiscard]] Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}
[[nodiscard]] Action repeat(Action action, int times);
[[nodiscard]] Action repeatForever(Action action);

/// The curve maps progress to progress, with 0 to 0 and 1 to 1.
[[nodiscard]] Action ease(Action action, std::function<float(float)> curve);
/// The rate is the power of the curve.
[[nodiscard]] Action easeIn(Action action, float rate = 2);
[[nodiscard]] Action easeOut(Action action, float rate = 2);
[[nodiscard]] Action easeInOut(Action action, float rate = 2);
/// Overshoots a little and settles.
[[nodiscard]] Action easeBackOut(Action action);

} // namespace engine::actions
