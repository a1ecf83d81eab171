#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Frame times are rounded, so that their sum may fall just short of a duration.
constexpr double tolerance = 1e-4;

} // namespace

ActionRunner& ActionRunner::shared() {
    static auto* instance = new ActionRunner();
    return *instance;
}

void ActionRunner::beginFrame() {
    std::ranges::move(std::exchange(_added, {}), std::back_inserter(_runs));
}

void ActionRunner::update(float seconds) {
    // Copies, because steps start and stop runs. They also put off the destruction of what actions hold.
    const Runs runs = _runs;
    step(runs, seconds);
    step(Runs(_added), 0);
    std::erase_if(_runs, [](const auto& run) { return !run->node; });
}

void ActionRunner::step(const Runs& runs, float seconds) {
    for (const auto& run : runs) {
        if (!run->node || run->node->isPaused())
            continue;
        const auto held = keepAlive(run->node);
        if (!run->step)
            run->step = run->action.start(*run);
        run->elapsed += seconds;
        const double duration = run->action.getDuration();
        const bool ends = run->elapsed + tolerance >= duration;
        run->step(ends ? duration : run->elapsed);
        if (ends && run->node)
            std::erase(std::exchange(run->node, nullptr)->_actions, run);
    }
}

void ActionRunner::stopAll() {
    for (const Runs& runs : {std::exchange(_runs, {}), std::exchange(_added, {})}) {
        for (const auto& run : runs) {
            if (run->node)
                run->node->stopAllActions();
        }
    }
}

} // namespace engine
