#include "tests/support/rig/Rig.h"

#include "Services/Server/GLDispatcher.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Workers.h"

#include <fmt/format.h>

#include <cmath>

namespace test {
namespace {

/// Drawing is most of a frame's cost, yet it must happen now and then for its faults to show.
constexpr int framesBetweenDraws = 900;
constexpr std::chrono::milliseconds threadPatience(60'000);
constexpr int glanceMilliseconds = 5;

long framesIn(double seconds) {
    return std::lround(seconds / Rig::frameSeconds);
}

} // namespace

void Rig::frame() {
    if (!_running)
        fail("The game has not been launched");
    engine::Clock::advance(frameSeconds);
    if (auto& director = engine::Director::shared(); director.isAnimating()) {
        _java->runPosted();
        waitForThreads();
        director.update();
        if (++_frames % framesBetweenDraws == 0)
            director.draw();
    }
    waitForThreads();
}

void Rig::waitForThreads() {
    // Java's threads and the workers give each other work, so both must be seen at rest together.
    do {
        if (!engine::Workers::waitUntilQuiet(threadPatience))
            fail("A worker does not come to rest");
        // A held request may be one that a Java thread is waiting for.
        if (wire.isHolding())
            _java->waitForServiceThreads(glanceMilliseconds);
        else if (!_java->waitForServiceThreads(static_cast<int>(threadPatience.count())))
            fail("A Java thread does not come to rest");
    } while (engine::Workers::running() > 0 && !engine::Workers::waitUntilQuiet({}));
}

void Rig::advance(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left)
        frame();
}

void Rig::skipTime(double seconds) {
    engine::Clock::advance(seconds);
}

void Rig::waitUntil(const std::string& what, const std::function<bool()>& condition, double seconds, Where where) {
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            fail(fmt::format("Waited {} s in vain for {}", seconds, what), where);
        frame();
    }
}

void Rig::settle(Where where) {
    frame();
    waitUntil(
        "the loading to end",
        [this] { return !isLoading() && ktthread::GLDispatcher::sharedGLDispatcher()->pendingTasks() == 0; }, patience,
        where);
}

server::Request Rig::waitForRequest(const std::string& pick, double seconds, Where where) {
    waitUntil(
        "the request " + pick, [&] { return wire.count(pick) > 0; }, seconds, where);
    return wire.last(pick);
}

} // namespace test
