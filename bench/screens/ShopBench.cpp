/*
 * Switches through the six tabs of the shop fifteen times, keeps the samples of each tab apart and
 * reports the median of the slowest. The medians of all tabs also go out as counters.
 */
#include "Popup/Shop/ShopPackageNode.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "bench/Figures.h"
#include "engine/core/Director.h"
#include "tests/support/rig/GameRig.h"

#include <benchmark/benchmark.h>

namespace {

/// From the finger lifting to the drawn page, for the slowest of the six tabs.
void switchShopTab(benchmark::State& state) {
    test::GameRig rig;
    rig.loginAsGuest();
    // The shop opens on Keys, which is also the last tab of the list below, so every tap changes
    // the page, even the first of an iteration.
    openPopup(ShopPopupLayer::create(ShopTab::Keys), Popup::topmostParent());
    rig.settle();

    std::map<std::string, bench::Samples> tabs;
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* tab : {"Specials", "Chips", "Coins", "Power", "Gems", "Keys"}) {
            const engine::Vec2 button = rig.aimAt(test::exactText(tab).in(test::named("_menu")));
            // Finding the button and pressing it happen before the clock starts, which leaves only
            // the release and what follows from it.
            rig.touchDown(button);
            tabs[tab].measure([&] {
                rig.touchUp(button);
                while (rig.isLoading())
                    rig.frame();
                engine::Director::shared().draw();
            });
            if (!rig.sees<ShopPackageNode>())
                rig.fail("The page is empty");
        }
    }
    double slowest = 0;
    for (auto& [tab, samples] : tabs) {
        state.counters[tab + "_ms"] = samples.medianMilliseconds();
        slowest = std::max(slowest, samples.medianMilliseconds());
    }
    bench::reportAtMost("Switching a tab of the shop, from fresh caches", slowest, 50, "ms");
    rig.close();
}

BENCHMARK(switchShopTab)->Iterations(15);

} // namespace
