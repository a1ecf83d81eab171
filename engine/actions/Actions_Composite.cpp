/*
 * Builds actions out of other actions. Each composite hands its parts the time since they began,
 * through a Playback that starts a part only when its turn comes. Positions and playbacks live in
 * the step that a starter returns, not in the Action, so one composite can run on several nodes at
 * once. All parts share the composite's ActionRun, and when a part stops that run, its node
 * becomes null and the remaining parts stay still.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"

#include <limits>

namespace engine::actions {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

/// Plays one action as a part of another.
class Playback final {
public:
    /// True when the action has reached its end, after which it is stepped no more.
    bool advance(const Action& action, ActionRun& run, double seconds) {
        // Sums of durations are rounded.
        constexpr double tolerance = 1e-6;
        // A part that had not ended reports false when the node is gone, which also stops the loop
        // in `sequence`.
        if (_ended || !run.node)
            return _ended;
        if (!_step)
            _step = action.start(run);
        // The last step gets the exact duration, however late the frame is. An endless action
        // never gets here, since no time reaches infinity.
        _ended = seconds + tolerance >= action.getDuration();
        _step(_ended ? action.getDuration() : seconds);
        return _ended;
    }

private:
    Action::Step _step;
    bool _ended = false;
};

std::shared_ptr<const std::vector<Action>> withoutNulls(std::vector<Action> actions, const char* caller) {
    if (std::erase_if(actions, [](const Action& action) { return !action; }) > 0)
        logError("actions::%s: a null action was left out", caller);
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

} // namespace

Action sequence(std::vector<Action> steps) {
    const auto list = withoutNulls(std::move(steps), "sequence");
    double duration = 0;
    for (const Action& step : *list)
        duration += step.getDuration();
    return {duration, [list](ActionRun& run) -> Action::Step {
                // `start` is the moment, in the sequence's own time, at which the current part
                // began.
                return [list, &run, next = list->begin(), start = 0.0, playback = Playback()](double seconds) mutable {
                    // One long frame may finish several parts, and each still gets its last step.
                    // With parts of 0.1, 0 and 0.5 seconds, a step to 0.3 ends the first two and
                    // brings the third to 0.2.
                    while (next != list->end() && playback.advance(*next, run, seconds - start)) {
                        start += (next++)->getDuration();
                        playback = {};
                    }
                };
            }};
}

Action together(std::vector<Action> parts) {
    const auto list = withoutNulls(std::move(parts), "together");
    double duration = 0;
    for (const Action& part : *list)
        duration = std::max(duration, part.getDuration());
    return {duration, [list](ActionRun& run) -> Action::Step {
                // A part shorter than the others keeps its final pose, because its Playback steps
                // it no more.
                return [list, &run, playbacks = std::vector<Playback>(list->size())](double seconds) mutable {
                    for (std::size_t i = 0; i < playbacks.size(); ++i)
                        playbacks[i].advance((*list)[i], run, seconds);
                };
            }};
}

Action repeat(Action action, int times) {
    // The copies share one starter but are started one by one, so `moveBy` goes on from where the
    // last round ended. Zero or fewer times gives an empty sequence that ends at once.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action repeatForever(Action action) {
    if (!action)
        return action;
    // The infinite duration passes on to any sequence or group around it, so parts that follow it
    // in a sequence are not reached.
    return {endless, [action = std::move(action)](ActionRun& run) -> Action::Step {
                return [action, &run, start = 0.0, playback = Playback()](double seconds) mutable {
                    if (!playback.advance(action, run, seconds - start))
                        return;
                    playback = {};
                    // With a duration of 0.5, a step to 1.7 has 3 whole rounds behind it, so the
                    // next one starts at 1.5 and is brought to 0.2. At least one round is always
                    // added, since the tolerance may end a round just before its time.
                    const double duration = action.getDuration();
                    // An action without a duration runs once per step. Going on would divide by
                    // zero below.
                    if (duration <= 0)
                        return;
                    // Whole rounds that a long frame has missed are skipped, not raced through.
                    start += duration * std::max(1.0, std::floor((seconds - start) / duration));
                    // In that early case the difference is slightly negative, hence the limit at
                    // 0.
                    playback.advance(action, run, std::max(seconds - start, 0.0));
                };
            }};
}

Action ease(Action action, std::function<float(float)> curve) {
    const double duration = action.getDuration();
    // There is no progress to bend without a finite duration. This also returns a null action as
    // it is.
    if (duration <= 0 || duration == endless)
        return action;
    return {duration, [duration, action = std::move(action), curve = std::move(curve)](ActionRun& run) -> Action::Step {
                return [duration, curve, step = action.start(run)](double seconds) {
                    const auto progress = static_cast<float>(std::max(seconds, 0.0) / duration);
                    // The curve may go past 1 and so hand on a time beyond the duration. A single
                    // change then overshoots, whereas a sequence or group stops each part at its
                    // end.
                    step(seconds < duration ? curve(progress) * duration : duration);
                };
            }};
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action),
                [rate](float t) { return t < 0.5F ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action easeBackOut(Action action) {
    return ease(std::move(action), [](float t) {
        constexpr float pull = 1.7F; // Overshoots by a tenth.
        const float rest = 1 - t;
        // Halfway, `rest` is 0.5 and the result 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875, already
        // past the target. At 0 and 1 it gives exactly 0 and 1.
        return 1 - rest * rest * ((pull + 1) * rest - pull);
    });
}

} // namespace engine::actions
