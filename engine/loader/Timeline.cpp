/*
 * Builds one action from a timeline element by reading its children in order and chaining the
 * results. The changes inside a step are started together and share its time and easing, while a
 * frame shows a single picture. A bad child is reported and skipped, and the others still count.
 */
#include "engine/loader/Timeline.h"

#include "engine/actions/Actions.h"
#include "engine/loader/Attributes.h"

#include <fmt/format.h>

namespace engine::loader {
namespace {

using namespace actions;

enum class Easing { In, Out, InOut, Back };

Action eased(Action action, Element& step) {
    using enum Easing;
    const auto easing = takeChoice<Easing>(step, "ease", {{"in", In}, {"out", Out}, {"in-out", InOut}, {"back", Back}});
    if (!easing)
        return action;
    if (easing == Back)
        return easeBackOut(action);
    return easing == In ? easeIn(action) : easing == Out ? easeOut(action) : easeInOut(action);
}

Action readChange(Element& step, Size parentSize) {
    const float time = step.takeNumber("time", 0);
    // The delay is there whatever else is read, so a step with nothing but time="0.5" is a pause.
    std::vector<Action> parts{delay(time)};
    if (const auto position = takePoint(step, "pos", parentSize))
        parts.push_back(moveTo(time, *position));
    if (const auto distance = takePair(step, "move", parentSize))
        parts.push_back(moveBy(time, *distance));
    if (const auto scale = takePair(step, "scale", {1, 1}))
        parts.push_back(scaleTo(time, scale->x, scale->y));
    // A missing turn and turn="0" read alike, and neither adds a rotation.
    if (const float degrees = step.takeNumber("turn", 0); degrees != 0)
        parts.push_back(rotateBy(time, degrees));
    if (const auto opacity = takeByte(step, "opacity"))
        parts.push_back(fadeTo(time, *opacity));
    if (const auto color = takeColor(step, "color"))
        parts.push_back(tintTo(time, *color));
    return eased(together(std::move(parts)), step);
}

Action readFrame(Element& step) {
    Animation animation;
    animation.frames = {SpriteFrame::named(step.takeText("image"))};
    // Without a time, the frame keeps the delay that Animation starts with.
    animation.frameDelay = step.takeNumber("time", animation.frameDelay);
    return animate(std::move(animation));
}

} // namespace

Action readTimeline(Element& timeline, Size parentSize) {
    timeline.reportLeftovers();
    std::vector<Action> steps;
    for (Element& step : timeline.children) {
        if (step.kind != "step" && step.kind != "frame") {
            step.place.report(fmt::format("<{}> holds only <step> and <frame>", timeline.kind));
            continue;
        }
        if (Action action = step.kind == "step" ? readChange(step, parentSize) : readFrame(step))
            steps.push_back(std::move(action));
        // Comes after the readers, so that attributes they have used are not reported; it runs
        // even for a step that gave no action.
        step.reportLeftovers();
    }
    // Returning here keeps an empty sequence from being repeated forever.
    if (steps.empty())
        return {};
    const Action once = sequence(std::move(steps));
    return timeline.kind == "loop" ? repeatForever(once) : once;
}

} // namespace engine::loader
