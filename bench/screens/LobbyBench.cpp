/*
 * Times the way back to the lobby fifteen times in one logged-in session and reports the median.
 * Each sample runs frames until the rig has nothing left to load, and then draws once.
 */
#include "AppDelegate.h"
#include "Inventory/Carousel.h"
#include "MainScene.h"
#include "bench/Figures.h"
#include "engine/core/Director.h"
#include "tests/support/rig/GameRig.h"

#include <benchmark/benchmark.h>

namespace {

/// From the screen switch, through the request, to the drawn lobby with its rooms.
void buildLobby(benchmark::State& state) {
    test::GameRig rig;
    rig.loginAsGuest();
    bench::Samples samples;
    for ([[maybe_unused]] auto iteration : state) {
        samples.measure([&] {
            AppDelegate::getMainScene()->goToHome();
            while (rig.isLoading())
                rig.frame();
            engine::Director::shared().draw();
        });
        // Outside the measured block, so the wait adds nothing to the sample.
        rig.waitFor<Carousel>();
    }
    bench::reportAtMost("Building the lobby from a reply", samples.medianMilliseconds(), 100, "ms");
    rig.close();
}

BENCHMARK(buildLobby)->Iterations(15);

} // namespace
