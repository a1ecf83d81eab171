#include "engine/input/TouchDispatcher.h"

#include "engine/core/Ref.h"

namespace engine {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr; ///< Null once it is removed.
    int priority = 0;
    bool swallows = true;
};

TouchDelegate::~TouchDelegate() {
    TouchDispatcher::shared().removeHandler(this);
}

TouchDispatcher& TouchDispatcher::shared() {
    static auto* instance = new TouchDispatcher();
    return *instance;
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    const auto found = std::ranges::find_if(_handlers, [&](const auto& each) { return each->delegate == delegate; });
    return found == _handlers.end() ? nullptr : found->get();
}

void TouchDispatcher::addHandler(TouchDelegate* delegate, int priority, bool swallows) {
    if (Handler* handler = find(delegate))
        *handler = {delegate, priority, swallows};
    else if (delegate)
        _handlers.push_back(std::make_shared<Handler>(Handler{delegate, priority, swallows}));
}

void TouchDispatcher::removeHandler(const TouchDelegate* delegate) {
    if (Handler* handler = find(delegate)) {
        handler->delegate = nullptr;
        std::erase_if(_handlers, [](const auto& each) { return !each->delegate; });
    }
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority) {
    if (Handler* handler = find(delegate))
        handler->priority = priority;
}

std::optional<int> TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    const Handler* handler = find(delegate);
    return handler ? std::optional(handler->priority) : std::nullopt;
}

void TouchDispatcher::begin(int id, Vec2 location) {
    // The platform may have lost the end of this finger's last touch.
    if (const auto stale = _gestures.find(id); stale != _gestures.end())
        dispatch(TouchPhase::Cancelled, id, stale->second->touch.location);

    const auto gesture = std::make_shared<Gesture>(Gesture{{id, location, location, location}, {}});
    Handlers order(_handlers.rbegin(), _handlers.rend());
    std::ranges::stable_sort(order, {}, [](const auto& handler) { return handler->priority; });
    for (const auto& handler : order) {
        const auto held = keepAlive(dynamic_cast<Ref*>(handler->delegate));
        if (!handler->delegate || !handler->delegate->onTouchBegan(gesture->touch))
            continue;
        gesture->claimants.push_back(handler);
        if (handler->swallows)
            break;
    }
    _gestures[id] = gesture;
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        begin(id, location);
        return;
    }
    const auto found = _gestures.find(id);
    if (found == _gestures.end())
        return;
    const auto gesture = found->second;
    gesture->touch.previousLocation = std::exchange(gesture->touch.location, location);
    const Touch touch = gesture->touch;
    const Handlers claimants = gesture->claimants;
    // Forgotten before anyone hears of its end, so that a handler can send a new touch under the same id.
    if (phase != TouchPhase::Moved) {
        gesture->claimants.clear();
        _gestures.erase(found);
    }
    for (const auto& handler : claimants) {
        if (!handler->delegate)
            continue;
        const auto held = keepAlive(dynamic_cast<Ref*>(handler->delegate));
        if (phase == TouchPhase::Ended)
            handler->delegate->onTouchEnded(touch);
        else if (phase == TouchPhase::Cancelled)
            handler->delegate->onTouchCancelled(touch);
        else if (!gesture->claimants.empty())
            handler->delegate->onTouchMoved(touch);
    }
}

void TouchDispatcher::cancelAllTouches() {
    const auto gestures = _gestures;
    for (const auto& [id, gesture] : gestures)
        dispatch(TouchPhase::Cancelled, id, gesture->touch.location);
}

} // namespace engine
