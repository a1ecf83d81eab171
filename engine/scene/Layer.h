#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches. It starts as large as the window, is placed by its corner and scales about its centre.
class Layer : public Node, public TouchDelegate {
public:
    Layer();
    [[nodiscard]] static Layer* create() { return make<Layer>(); }

    /// The layer is registered with the dispatcher while this is on and it is in the scene.
    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return _touchEnabled; }
    /// Kept for the next registration, and applied to the present one.
    virtual void setTouchPriority(int priority);
    [[nodiscard]] virtual int getTouchPriority() const { return _touchPriority; }
    /// Adds a swallowing handler at `getTouchPriority()`.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

private:
    int _touchPriority = 0;
    bool _touchEnabled = false;
};

} // namespace engine
