/*
 * Measures the game screen with eight cards in a single round: the frame that opens it, the frames
 * until a daub shows, and then the engine's time and draw calls per frame. The order matters,
 * because the opening can be caught only once and the later figures need the open screen. The last
 * loop times only the engine's update and the scene's visit.
 */
#include "Ingame/InGameRoomViewLayer.h"
#include "bench/Figures.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/rig/GameRig.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace {

using engine::Director;

/// The frame in which the countdown runs out, drawn. It is the first round of the run, with only the countdown to
/// prepare it.
double millisecondsToOpen(test::GameRig& rig) {
    const auto drawToTheEnd = [] {
        // Drawing only queues commands, and glFinish waits for them, so that their cost falls
        // inside the measurement.
        Director::shared().draw();
        glFinish();
    };
    // Work still queued from buying the cards is finished here, so that it does not count towards
    // a measured frame.
    drawToTheEnd();
    for (;;) {
        // Each frame gets its own set, which is dropped unless the screen opened in it. The median
        // returned is thus the time of the opening frame alone.
        bench::Samples frame;
        bool opened = false;
        frame.measure([&] {
            rig.frame();
            opened = rig.sees<InGameRoomViewLayer>();
            if (opened)
                drawToTheEnd();
        });
        if (opened)
            return frame.medianMilliseconds();
    }
}

/// From the finger lifting from a cell of the first card.
int framesUntilADaubShows(test::GameRig& rig) {
    const auto& cells = InGameRoomDataHandler::sharedInGameRoomDataHandle()->getCardDataById(1)->cells;
    engine::Node* cell = cells.front()->node;
    const engine::Vec2 place = cell->convertToWorldSpace({});
    rig.touchDown(place);
    rig.touchUp(place);
    // A daub that is there as soon as the finger lifts counts as 1, and one that needs another
    // frame as 2. One that does not show ends the loop at 30, far over the limit.
    int frames = 1;
    for (; !rig.sees(test::picture("134000.png").in(cell)) && frames < 30; ++frames)
        rig.frame();
    return frames;
}

void eightCardsOnAutoDaub(benchmark::State& state) {
    test::GameRig rig;
    rig.loginAsGuest();
    rig.server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 75; });
    rig.enterRoom("Clover Meadow");
    rig.buyCards(8, 8);
    bench::reportAtMost("Game screen: opening", millisecondsToOpen(rig), 150, "ms");
    bench::reportAtMost("Game screen: a daub shows after", framesUntilADaubShows(rig), 1, "frames");

    rig.tap("Called");
    rig.waitForBall(40);
    Director& director = Director::shared();
    engine::Renderer renderer;
    bench::Samples frames;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engine::Clock::advance(test::Rig::frameSeconds);
        frames.measure([&] {
            director.update();
            renderer.begin(director.getWinSize());
            director.getRunningScene()->visit(renderer);
        });
        // The worst frame counts here, whereas the time is reported as a median.
        drawCalls = std::max(drawCalls, renderer.batches().size());
        rig.frame();
    }
    bench::reportAtMost("Game screen, 8 cards: engine time a frame", frames.medianMilliseconds(), 1, "ms");
    bench::reportAtMost("Game screen, 8 cards: draw calls", static_cast<double>(drawCalls), 50, "calls");
    rig.close();
}

BENCHMARK(eightCardsOnAutoDaub)->Iterations(600);

} // namespace
