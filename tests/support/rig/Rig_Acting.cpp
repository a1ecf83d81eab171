/*
 * Plays the part of the user: touches, keys and typed text are passed to the game, and one frame
 * follows each of them. Gestures on a target first get their point from aimAt(), which lets frames
 * pass until the target holds still. Every gesture is then built from touchDown(), touchMove() and
 * touchUp(), so even a tap lasts two frames.
 */
#include "tests/support/rig/Rig.h"

#include "NativeEntry.h"
#include "engine/core/Director.h"
#include "engine/platform/Jni.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using engine::Vec2;

/// What pulses or bobs for ever is aimed at after this long all the same.
constexpr int framesToComeToRest = 30;

void sendTouch(decltype(RENDERER_NATIVE(TouchBegan))& native, Vec2 point) {
    const Vec2 pixel = engine::Director::shared().toPixels(point);
    native(nullptr, nullptr, pixel.x, pixel.y);
}

} // namespace

Vec2 Rig::aimAt(const Target& target) {
    std::optional<engine::Rect> area;
    int framesSeen = 0;
    const auto isAtRest = [&] {
        const auto found = target.matches();
        if (found.empty() || isLoading()) {
            area.reset();
            framesSeen = 0;
            return false;
        }
        // The area from the last look is swapped for the new one and compared with it, so the
        // first sight never counts as rest. An area that keeps changing is accepted at the 31st
        // look.
        return std::exchange(area, found.front().area) == found.front().area || ++framesSeen > framesToComeToRest;
    };
    waitUntil(target.description() + " to be ready for a touch", isAtRest, patience, target.where());
    return area->center();
}

// Looks once and lets no frame pass, so the place may belong to something still moving.
Vec2 Rig::placeOf(const Target& target) {
    const auto found = target.matches();
    if (found.empty())
        fail("Cannot see " + target.description(), target.where());
    return found.front().area.center();
}

void Rig::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Rig::longPress(const Target& target, double seconds) {
    const Vec2 point = aimAt(target);
    touchDown(point);
    advance(seconds);
    touchUp(point);
}

void Rig::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a drag of no duration still moves and the division below is never
    // by zero. Four steps touch a quarter, half, three quarters and the whole of the way.
    const float steps = std::max(1.F, std::round(static_cast<float>(seconds / frameSeconds)));
    touchDown(from);
    for (float step = 1; step <= steps; ++step)
        touchMove(from + (to - from) * (step / steps));
    touchUp(to);
}

void Rig::drag(const Target& target, Vec2 by, double seconds) {
    const Vec2 from = aimAt(target);
    drag(from, from + by, seconds);
}

void Rig::touchDown(Vec2 point) {
    sendTouch(RENDERER_NATIVE(TouchBegan), point);
    frame();
}

void Rig::touchMove(Vec2 point) {
    sendTouch(RENDERER_NATIVE(TouchMoved), point);
    frame();
}

void Rig::touchUp(Vec2 point) {
    sendTouch(RENDERER_NATIVE(TouchEnded), point);
    frame();
}

void Rig::type(const std::string& typed) {
    engine::jni::Class("com/merrowdale/host/Renderer").call("nativeInsertText", typed);
    frame();
}

void Rig::press(engine::Key key) {
    RENDERER_NATIVE(PressKey)(nullptr, nullptr, static_cast<jint>(key));
    frame();
}

void Rig::setFlightMode(bool on) {
    prepare();
    engine::jni::Class("com/merrowdale/Utils").call("setFlightMode", on);
}

void Rig::answerDialog(const std::string& button, const std::optional<std::vector<std::string>>& picked,
                       const std::optional<std::string>& typed, Where where) {
    waitForDialog(where);
    try {
        java().answer(button, picked, typed);
    } catch (const std::runtime_error& error) {
        // Reports the error at the caller's place, with the screen described.
        fail(error.what(), where);
    }
    frame();
}

} // namespace test
