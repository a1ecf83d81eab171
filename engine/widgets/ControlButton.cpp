#include "engine/widgets/ControlButton.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

ControlButton* ControlButton::create(const std::string& normalImage, const std::string& pressedImage) {
    auto* button = make<ControlButton>();
    button->setNormalImage(normalImage);
    button->setPressedImage(pressedImage);
    return button;
}

void ControlButton::setCallback(Callback callback, ControlEvent event) {
    (event == ControlEvent::TouchDown ? _onTouchDown : _onTouchUpInside) = std::move(callback);
}

void ControlButton::setTouchEnabled(bool enabled) {
    // It stays registered, so that a priority given through the dispatcher is still there when it comes back on.
    _touchEnabled = enabled;
    if (!enabled)
        letGo();
}

void ControlButton::setTouchPriority(int priority) {
    _touchPriority = priority;
    TouchDispatcher::shared().setPriority(this, priority);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!_touchEnabled || (_touchId && _touchId != touch.id) || !isTouchableAt(touch.location))
        return false;
    _touchId = touch.id;
    setHeld(true);
    invoke(_onTouchDown);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setHeld(_touchId && isTouchableAt(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    const bool inside = _touchId && isTouchableAt(touch.location);
    letGo();
    if (inside)
        invoke(_onTouchUpInside);
}

void ControlButton::onTouchCancelled(const Touch& /*touch*/) {
    letGo();
}

void ControlButton::onEnter() {
    TouchDispatcher::shared().addHandler(this, _touchPriority);
    Button::onEnter();
}

void ControlButton::onExit() {
    letGo();
    TouchDispatcher::shared().removeHandler(this);
    Button::onExit();
}

void ControlButton::letGo() {
    _touchId.reset();
    setHeld(false);
}

} // namespace engine
