#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;
struct ActionRun;

/// The description of a change over time, made by the functions in Actions.h. It holds no progress, so one value may
/// be kept and run any number of times, on many nodes at once. The default one is null.
class Action final {
public:
    /// Brings the node to where it is that many seconds in. The last call is given exactly the duration.
    using Step = std::function<void(double seconds)>;
    using Starter = std::function<Step(ActionRun&)>;

    Action() = default;
    Action(double duration, Starter starter)
        : _duration(duration), _starter(std::make_shared<const Starter>(std::move(starter))) {}

    explicit operator bool() const { return _starter != nullptr; }
    [[nodiscard]] double getDuration() const { return _duration; }
    [[nodiscard]] Step start(ActionRun& run) const { return (*_starter)(run); }

private:
    double _duration = 0;
    std::shared_ptr<const Starter> _starter;
};

} // namespace engine
