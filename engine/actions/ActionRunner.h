#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// One action in progress on one node.
struct ActionRun {
    Node* node = nullptr; ///< Null once the run is stopped, which any step may cause.
    int tag = 0;
    Action action;
    Action::Step step;
    double elapsed = 0;
};

/// Steps the actions of all nodes, oldest first. GL thread only.
class ActionRunner final {
public:
    [[nodiscard]] static ActionRunner& shared();

    void add(std::shared_ptr<ActionRun> run) { _added.push_back(std::move(run)); }
    /// Runs that are added after this are given none of the frame's time, but do take their first pose in it.
    void beginFrame();
    void update(float seconds);
    void stopAll();

private:
    using Runs = std::vector<std::shared_ptr<ActionRun>>;

    ActionRunner() = default;

    static void step(const Runs& runs, float seconds);

    Runs _runs;
    Runs _added;
};

} // namespace engine
