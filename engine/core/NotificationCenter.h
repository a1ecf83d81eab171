#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Broadcasts named events. Nodes listen through `Node::observe`. GL thread only.
class NotificationCenter final {
public:
    using Callback = std::function<void(Ref* object)>;
    struct Observer {
        std::string name;
        Callback callback;
        Ref* owner = nullptr;
    };
    /// The observer is called for as long as this is held.
    using Subscription = std::shared_ptr<const Observer>;

    [[nodiscard]] static NotificationCenter& shared();

    /// The owner, if any, is kept alive during each call.
    [[nodiscard]] Subscription observe(std::string name, Callback callback, Ref* owner = nullptr);
    /// Calls those who were observing when it began and still are, oldest first.
    void post(const std::string& name, Ref* object = nullptr);

private:
    NotificationCenter() = default;

    std::vector<std::weak_ptr<const Observer>> _observers;
};

} // namespace engine
