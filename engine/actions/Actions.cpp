/*
 * Makes the actions that change one node, nearly all of them through `change`, which splits an
 * action into a read of the starting value and a function that applies the progress. The read
 * happens when the action is started, not when it is made, so an action in the middle of a
 * sequence begins where the one before left the node. Each step sets a value worked out from that
 * start instead of adding to the current one, so skipped frames do no harm, but two actions on the
 * same property overwrite each other.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

constexpr float fullTurn = 360;

/// An action that reads where the node starts from when its turn comes, and then applies the progress to that.
template <class Read, class Apply>
Action change(float duration, Read read, Apply apply) {
    // A negative duration becomes 0, and so does NaN, which fails the comparison.
    duration = duration > 0 ? duration : 0;
    return {duration, [=](ActionRun& run) -> Action::Step {
                // The plain node pointer is good for as long as `run.node` is set. Whoever steps
                // the action has to check that first, as ActionRunner and the composite actions
                // do.
                return [duration, apply, node = run.node, from = std::invoke(read, *run.node)](double seconds) {
                    // An action without a duration goes straight to progress 1, which also avoids
                    // dividing by zero.
                    apply(*node, from, duration > 0 ? static_cast<float>(seconds / duration) : 1.F);
                };
            }};
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    // An eased progress may lie outside 0 to 1. From 250 to 255 at 1.2 gives 256, which would wrap
    // to 0 without the clamp.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void setScale(Node& node, Vec2 scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

float fractionOf(float value) {
    return value - std::floor(value);
}

} // namespace

Action moveTo(float duration, Vec2 position) {
    return change(duration, &Node::getPosition,
                  [=](Node& node, Vec2 from, float progress) { node.setPosition(mix(from, position, progress)); });
}

Action moveBy(float duration, Vec2 distance) {
    // Without height and jumps the arc is 0, and only the straight line is left.
    return jumpBy(duration, distance, 0, 0);
}

Action jumpBy(float duration, Vec2 distance, float height, int jumps) {
    return change(duration, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
        // How far the current jump has come, from 0 to just under 1. The parabola below is 0 at
        // both ends and reaches the height in the middle: two jumps of height 50 at progress 0.25
        // give an arc of 0.5 and 4 * 50 * 0.5 * 0.5 = 50. At progress 1 the fraction is 0, so the
        // node lands exactly.
        const float arc = fractionOf(progress * static_cast<float>(jumps));
        node.setPosition(from + distance * progress + Vec2(0, 4 * height * arc * (1 - arc)));
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, scaleOf, [to = Vec2(scaleX, scaleY)](Node& node, Vec2 from, float progress) {
        setScale(node, mix(from, to, progress));
    });
}

Action scaleBy(float duration, float factor) {
    return change(duration, scaleOf,
                  [=](Node& node, Vec2 from, float progress) { setScale(node, mix(from, from * factor, progress)); });
}

Action rotateTo(float duration, float degrees) {
    return change(duration, &Node::getRotation, [=](Node& node, float from, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node
        // turns from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, fullTurn) * (1 - progress));
    });
}

Action rotateBy(float duration, float degrees) {
    // Whole turns are kept: 720 degrees turn the node twice.
    return change(duration, &Node::getRotation,
                  [=](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

Action fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, &Node::getOpacity, [=](Node& node, std::uint8_t from, float progress) {
        node.setOpacity(mix(from, opacity, progress));
    });
}

Action fadeIn(float duration) {
    return tween(duration, [](Node& node, float progress) { node.setOpacity(mix(0, 255, progress)); });
}

Action fadeOut(float duration) {
    return tween(duration, [](Node& node, float progress) { node.setOpacity(mix(255, 0, progress)); });
}

Action tintTo(float duration, Color color) {
    return change(duration, &Node::getColor, [=](Node& node, Color from, float progress) {
        node.setColor({mix(from.r, color.r, progress), mix(from.g, color.g, progress), mix(from.b, color.b, progress)});
    });
}

Action blink(float duration, int blinks) {
    return change(duration, &Node::isVisible, [=](Node& node, bool wasVisible, float progress) {
        // Each blink hides the node in its first half and shows it in its second. Two blinks in a
        // second hide it until 0.25 and again from 0.5 to 0.75. The end restores the visibility
        // from before.
        node.setVisible(progress < 1 ? fractionOf(progress * static_cast<float>(blinks)) >= 0.5F : wasVisible);
    });
}

Action animate(Animation animation) {
    // Goes first, because the count and the duration below are taken from the frames that remain.
    std::erase_if(animation.frames, [](const auto& frame) { return !frame; });
    if (animation.frames.empty())
        return {};
    // Fewer than one loop counts as one. Four frames in three loops make 12.
    const auto count = static_cast<float>(animation.frames.size() * std::max(animation.loops, 1));
    const auto shared = std::make_shared<const Animation>(std::move(animation));
    // Runs once at the start, so a node that is no sprite is logged once and its steps then do
    // nothing.
    const auto frameShown = [](Node& node) -> RefPtr<SpriteFrame> {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node))
            return sprite->getSpriteFrame();
        logError("actions::animate: node '%s' is no sprite", node.getName());
        return nullptr;
    };
    return change(count * shared->frameDelay, frameShown, [=](Node& node, SpriteFrame* original, float progress) {
        // Keeps a frame that is due exactly now from being rounded into the next update.
        constexpr float nudge = 1e-3F;
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite)
            return;
        // With four frames in two loops, progress 0.625 gives 5.001 and so index 5, the second
        // frame of the second loop. The upper limit keeps the last frame on show at progress 1.
        const auto index = static_cast<std::size_t>(std::clamp(progress * count + nudge, 0.F, count - 1));
        if (progress < 1 || !shared->restoresFrame)
            sprite->setSpriteFrame(shared->frames[index % shared->frames.size()]);
        else if (original)
            sprite->setSpriteFrame(original);
        else
            sprite->clearSpriteFrame();
    });
}

Action tween(float duration, std::function<void(Node&, float)> apply) {
    // There is no starting value to read, so a null pointer takes its place.
    return change(
        duration, [](Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, float progress) { apply(node, progress); });
}

Action delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    if (!function)
        return {};
    return callWithNode([function = std::move(function)](Node*) { function(); });
}

Action callWithNode(std::function<void(Node*)> function) {
    if (!function)
        return {};
    // With duration 0 the action ends in its first step, so the function is called once for each
    // time the action is played.
    return tween(0, [function = std::move(function)](Node& node, float) { function(&node); });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

} // namespace engine::actions
