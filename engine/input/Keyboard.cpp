#include "engine/input/Keyboard.h"

#include "engine/core/Ref.h"

namespace engine {

KeyboardDelegate::~KeyboardDelegate() {
    if (Keyboard::shared().getFocus() == this)
        Keyboard::shared().exchangeFocus(nullptr);
}

Keyboard& Keyboard::shared() {
    static auto* instance = new Keyboard();
    return *instance;
}

KeyboardDelegate* Keyboard::exchangeFocus(KeyboardDelegate* delegate) {
    KeyboardDelegate* previous = std::exchange(_focus, delegate);
    if (_onVisibility && (previous == nullptr) != (delegate == nullptr))
        _onVisibility(delegate != nullptr);
    return previous;
}

void Keyboard::setFocus(KeyboardDelegate* delegate) {
    KeyboardDelegate* previous = exchangeFocus(delegate);
    if (!previous || previous == delegate)
        return;
    const auto held = keepAlive(dynamic_cast<Ref*>(previous));
    previous->onFocusLost();
}

void Keyboard::insertText(const std::string& utf8) {
    const auto held = keepAlive(dynamic_cast<Ref*>(_focus));
    if (_focus)
        _focus->onText(utf8);
}

void Keyboard::pressKey(Key key) {
    const auto held = keepAlive(dynamic_cast<Ref*>(_focus));
    if (_focus)
        _focus->onKey(key);
}

} // namespace engine
