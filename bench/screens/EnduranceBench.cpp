/*
 * Plays a hundred rounds in one session of the game and reports four figures: the start-up time,
 * the longest frame of the first round, the resident memory in the tenth round and its growth by
 * the last. The bench itself drives the engine up to ball 40 of the first round, timing frame by
 * frame, and leaves the rest to the rig. Every round ends back in the waiting room, from where the
 * next one starts.
 */
#include "Ingame/InGameRoomViewLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "WaitingRoomLayer_i.h"
#include "bench/Figures.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Workers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/rig/GameRig.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

using engine::Director;

/// With the JVM, the software renderer and, unlike in play, the server.
double residentMegabytes() {
    double pages = 0;
    // The second number in statm counts the resident pages. Reading twice into one variable drops
    // the first number, the total size.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // 25,600 pages of 4096 bytes give 100.
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double longestFrameUntilBall(test::GameRig& rig, const InGameRoomViewLayer& game, int ball) {
    Director& director = Director::shared();
    engine::Renderer renderer;
    double longest = 0;
    while (game.getDrawBallCount() < ball) {
        engine::Clock::advance(test::Rig::frameSeconds);
        // A new set for each frame, so that its median is the time of that one frame. A shared set
        // would average the slow frame away.
        bench::Samples frame;
        frame.measure([&] {
            director.update();
            renderer.begin(director.getWinSize());
            director.getRunningScene()->visit(renderer);
        });
        longest = std::max(longest, frame.medianMilliseconds());
        // The rig's own frame, which is not timed, would otherwise do half of the work.
        engine::Workers::waitUntilQuiet(std::chrono::seconds(5));
    }
    rig.frame();
    return longest;
}

void aHundredRounds(benchmark::State& state) {
    test::GameRig rig;
    bench::Samples launch;
    launch.measure([&] {
        rig.launch();
        Director::shared().draw();
        // Waits until GL has carried out the drawing, which would otherwise only be queued when
        // the clock stops.
        glFinish();
    });
    bench::reportAtMost("From starting Java to the first frame", launch.medianMilliseconds(), 1500, "ms");

    rig.loginAsGuest();
    rig.changePlayer([](server::Player& player) {
        player.level = 30;
        player.chips = player.gems = 100'000;
    });
    UserUtils::setLoginRate(true);
    rig.server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 75; });
    rig.enterRoom("Clover Meadow");

    int rounds = 0;
    double afterTen = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const InGameRoomViewLayer& game = rig.startRound(4, 4);
        if (++rounds == 1)
            bench::reportAtMost("The longest frame of a round", longestFrameUntilBall(rig, game, 40), 33, "ms");
        rig.waitForBall(12);
        Director::shared().draw();
        // The baseline comes from round ten, so that what the first rounds load and keep does not
        // count as growth.
        if (rounds == 10) {
            afterTen = residentMegabytes();
            bench::reportAtMost("Memory in a round", afterTen, 400, "MB");
        } else if (rounds == state.max_iterations) {
            // 300 MB after ten rounds and 309 MB now are a growth of 3 %.
            bench::reportAtMost("Growth from 10 to 100 rounds", 100 * (residentMegabytes() / afterTen - 1), 5, "%");
        }
        rig.finishRound();
        rig.tap("clickClose");
        rig.waitFor<WaitingRoomLayer_i>();
        rig.wire.forgetRequests();
    }
    rig.close();
}

// The count must stay above ten, or the growth is not reported, and the label of that figure names
// a hundred.
BENCHMARK(aHundredRounds)->Iterations(100);

} // namespace
