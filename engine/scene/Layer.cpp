/*
 * Ties a node's touch registration to its time in the scene. Entering adds the handler if touches
 * are on and leaving removes it. Switching touches on outside the scene only sets the flag, which
 * the next entry reads.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::shared().getWinSize());
    setAnchorPoint({0.5, 0.5});
    setIgnoreAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    // The exchange stores the new value and yields the old one, so a repeated call ends here and
    // does not register twice.
    if (std::exchange(_touchEnabled, enabled) == enabled)
        return;
    if (!enabled)
        TouchDispatcher::shared().removeHandler(this);
    else if (isRunning())
        registerWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    _touchPriority = priority;
    TouchDispatcher::shared().setPriority(this, priority);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addHandler(this, getTouchPriority());
}

void Layer::onEnter() {
    // Before the children, who may derive their priorities from this one's.
    if (_touchEnabled)
        registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::shared().removeHandler(this);
    Node::onExit();
}

} // namespace engine
