/*
 * Keeps a list of weak references to observers and calls those whose name matches a post. Dropping
 * the subscription is what ends an observation; the dead entry is swept out by a later `observe`.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static auto* instance = new NotificationCenter();
    return *instance;
}

NotificationCenter::Subscription NotificationCenter::observe(std::string name, Callback callback, Ref* owner) {
    std::erase_if(_observers, [](const auto& observer) { return observer.expired(); });
    auto subscription = std::make_shared<const Observer>(Observer{std::move(name), std::move(callback), owner});
    _observers.push_back(subscription);
    return subscription;
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    const auto heldObject = keepAlive(object);
    // A copy, because a callback may observe and so change the list under the loop.
    const auto observers = _observers;
    for (const auto& entry : observers) {
        // Fails for a subscription dropped earlier in this post, and otherwise keeps the callback
        // alive while it runs.
        const Subscription observer = entry.lock();
        if (!observer || observer->name != name || !observer->callback)
            continue;
        const auto owner = keepAlive(observer->owner);
        observer->callback(object);
    }
}

} // namespace engine
