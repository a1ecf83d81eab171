#pragma once

#include "engine/input/Touch.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Offers each new touch to the handlers by priority: lower numbers first, and among equals the newest first.
/// Handlers may be added, removed and re-ranked, and touches sent, from inside a handler. GL thread only.
class TouchDispatcher final {
public:
    [[nodiscard]] static TouchDispatcher& shared();

    /// A touch that a swallowing handler claims goes no further. Adding again changes the settings.
    void addHandler(TouchDelegate* delegate, int priority, bool swallows = true);
    /// The delegate hears nothing more, not even the end of a touch that it has claimed.
    void removeHandler(const TouchDelegate* delegate);
    /// Does nothing for a delegate that is not registered.
    void setPriority(const TouchDelegate* delegate, int priority);
    [[nodiscard]] std::optional<int> getPriority(const TouchDelegate* delegate) const;
    [[nodiscard]] bool hasHandler(const TouchDelegate* delegate) const { return getPriority(delegate).has_value(); }

    /// The location is in the scene's points.
    void dispatch(TouchPhase phase, int id, Vec2 location);
    void cancelAllTouches();

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    struct Gesture {
        Touch touch;
        Handlers claimants;
    };

    TouchDispatcher() = default;

    [[nodiscard]] Handler* find(const TouchDelegate* delegate) const;
    void begin(int id, Vec2 location);

    Handlers _handlers;
    std::map<int, std::shared_ptr<Gesture>> _gestures;
};

} // namespace engine
