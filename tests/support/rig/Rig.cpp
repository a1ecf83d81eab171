/*
 * Starts, restarts and ends the game inside the test process, together with its server, Java and
 * the off-screen context. The constructor starts the server, `prepare` adds Java, `launch` adds
 * the context and the renderer, and `close` takes Java and the renderer down and checks the log.
 * An earlier launch runs in a forked child, and the two processes share only the folders on disk
 * and a pipe that carries the child's final time.
 */
#include "tests/support/rig/Rig.h"

#include "NativeEntry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Jni.h"
#include "tests/support/OffscreenContext.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace test {
namespace {

std::uint64_t seed() {
    const char* chosen = std::getenv("MERROWDALE_SEED");
    return chosen ? std::stoull(chosen) : 1;
}

int frameWidth(Resolution resolution) {
    return resolution == Resolution::HD ? 1136 : 568;
}

int frameHeight(Resolution resolution) {
    return resolution == Resolution::HD ? 768 : 384;
}

/// Before any thread exists, since the environment may not change under one.
void isolateProcess() {
    // The last argument decides who wins: 1 replaces a value from outside, while 0 further down
    // lets it stand.
    setenv("TZ", "UTC", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // Journeys run side by side, so the rasteriser's own threads would only get in the way.
    setenv("LP_NUM_THREADS", "0", 0);
    engine::Clock::useVirtualTime(Rig::startTime);
    engine::Random::seed(seed());
}

} // namespace

// The comma runs the isolation before the server can start a thread. `server` is the last member,
// so the folder, the optional and the wire that `startServer` uses are built by then.
Rig::Rig() : server((isolateProcess(), startServer())) {
    engine::Audio::setEffectListener([this](const std::string& file) { _effects.push_back(file); });
}

Rig::~Rig() {
    close();
    // `wire` is declared after `_server` and would be destroyed before it, although the server's
    // interceptor points to it. So the server goes here, by hand.
    _server.reset();
    engine::Audio::setEffectListener(nullptr);
}

server::Server& Rig::startServer() {
    server::Options options;
    options.dataFolder = _serverFolder.path();
    options.seed = seed();
    options.clock = &engine::Clock::nowSeconds;
    // A second call destroys the old server and builds the new one in the same storage, so the
    // `server` reference stays good. The interceptor has to be set again each time.
    _server.emplace(std::move(options));
    _server->intercept(std::bind_front(&Wire::carry, &wire));
    return *_server;
}

void Rig::prepare() {
    if (_java)
        return;
    // Java makes this call itself when it loads a library; here it is made by hand, before any
    // native method is used.
    JNI_OnLoad(_java.emplace(dataFolder.path(), resources).vm(), nullptr);
    const engine::jni::Class renderer("com/merrowdale/host/Renderer");
    renderer.call<bool>("nativeSetSetting", "gameServer", server.url());
    renderer.call<bool>("nativeSetSetting", "crossPromotionServer", server.url());
    renderer.call<bool>("nativeSetSetting", "dataFolder", dataFolder.path().string());
    renderer.call<bool>("nativeSetSetting", "resourceFolder", resources.string());
    renderer.call("nativeStartFramework");
}

void Rig::launch(Resolution resolution) {
    if (_context)
        fail("The game launches once in a process: play the first launch in earlierLaunch");
    // The variable's presence is enough, whatever its value, and it overrules the caller.
    if (std::getenv("MERROWDALE_SD"))
        resolution = Resolution::SD;
    _resolution = resolution;
    // Init needs a current context, so this comes first. The pointer also marks that the one
    // launch has been used up.
    _context = std::make_unique<OffscreenContext>(frameWidth(resolution), frameHeight(resolution));
    prepare();
    RENDERER_NATIVE(Init)(nullptr, nullptr, frameWidth(resolution), frameHeight(resolution));
    // Message boxes are judged from the log; as dialogs they would stand in front of those that a journey answers.
    engine::setMessageBoxPresenter(nullptr);
    _running = true;
    waitForThreads();
    frame();
}

void Rig::earlierLaunch(const std::function<void()>& steps, Ending ending) {
    if (_java)
        fail("earlierLaunch must come before prepare and launch");
    // Threads do not survive a fork, and by now the server's are the only ones.
    server.stop();
    // Otherwise output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    int clockPipe[2];
    const pid_t child = pipe(clockPipe) == 0 ? fork() : -1;
    if (child == 0)
        playAsChild(steps, ending, clockPipe[1]);
    int status = -1;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    // Two outcomes pass: death by SIGKILL where the caller asked for `Killed`, or a clean exit
    // with status 0. If the pipe or the fork failed, `child` is -1 and the launch counts as
    // failed.
    const bool struck = ended && ending == Ending::Killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!struck && (!ended || status != 0))
        fail("The earlier launch failed, with status " + std::to_string(status));

    // A launch that had itself killed could not tell its time, but none lasts an hour.
    std::int64_t endTime = engine::Clock::nowSeconds() + 3600;
    // Reading only after the child has ended works because its eight bytes fit in the pipe's
    // buffer.
    if (!struck) {
        EXPECT_GT(read(clockPipe[0], &endTime, sizeof endTime), 0);
    }
    ::close(clockPipe[0]);
    ::close(clockPipe[1]);
    // Time goes on after the child's end, and the shifted seed gives this launch other random
    // numbers. With seed 1 and a launch killed while this clock stood at 1772625600, the end time
    // is 1772629200, and both clock and seed become 1772629201.
    engine::Clock::useVirtualTime(endTime + 1);
    engine::Random::seed(seed() + endTime);
    // Copied out first, because `startServer` destroys the server that holds them.
    const auto conditions = server.conditions();
    startServer().editConditions([&](server::Conditions& fresh) { fresh = conditions; });
}

void Rig::playAsChild(const std::function<void()>& steps, Ending ending, int clockPipe) {
    try {
        // The parent stopped the server before the fork, so the child starts its own copy.
        server.start();
        steps();
        if (ending == Ending::Closed)
            close();
        else
            checkLog();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    const std::int64_t endTime = engine::Clock::nowSeconds();
    EXPECT_GT(write(clockPipe, &endTime, sizeof endTime), 0);
    std::fflush(nullptr);
    // Leaves without running destructors or exit handlers: the child's copies of the temporary
    // folders would delete what the parent still needs. The buffers are therefore flushed by hand
    // above.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Rig::close() {
    // A journey that has failed already skips the closing checks.
    if (_running && !_failed) {
        try {
            checkEnd();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    wire.release();
    // Clearing the flag makes a second call harmless, such as the destructor's after an explicit
    // `close`.
    if (std::exchange(_running, false))
        RENDERER_NATIVE(ShutDown)(nullptr, nullptr);
    if (_java) {
        // Java goes before the log is checked, so that errors logged during the teardown count as
        // well.
        _java.reset();
        checkLog();
    }
}

void Rig::toBackground() {
    RENDERER_NATIVE(OnPause)(nullptr, nullptr);
}

void Rig::toForeground() {
    RENDERER_NATIVE(OnResume)(nullptr, nullptr);
    frame();
}

void Rig::loseContext() {
    // The new context is empty, so Init runs again, at the size kept from the launch.
    _context->recreate();
    RENDERER_NATIVE(Init)(nullptr, nullptr, frameWidth(_resolution), frameHeight(_resolution));
    frame();
}

} // namespace test
