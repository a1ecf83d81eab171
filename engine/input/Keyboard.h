#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Key { Backspace, Delete, Return, Escape, Left, Right, Home, End };

/// Receives typing while it has the keyboard's focus, which it gives up when it is destroyed.
class KeyboardDelegate {
public:
    KeyboardDelegate(const KeyboardDelegate&) = delete;
    KeyboardDelegate& operator=(const KeyboardDelegate&) = delete;
    virtual ~KeyboardDelegate();

    virtual void onText(const std::string& utf8) = 0;
    virtual void onKey(Key key) = 0;
    /// The focus was released, or went to another.
    virtual void onFocusLost() {}

protected:
    KeyboardDelegate() = default;
};

/// Passes the platform's typing to whoever has the focus. GL thread only.
class Keyboard final {
public:
    [[nodiscard]] static Keyboard& shared();

    /// Null releases the focus.
    void setFocus(KeyboardDelegate* delegate);
    [[nodiscard]] KeyboardDelegate* getFocus() const { return _focus; }
    /// Tells the platform when typing starts and stops being wanted.
    void setVisibilityHandler(std::function<void(bool visible)> handler) { _onVisibility = std::move(handler); }

    void insertText(const std::string& utf8);
    void pressKey(Key key);

private:
    friend class KeyboardDelegate;

    Keyboard() = default;

    KeyboardDelegate* exchangeFocus(KeyboardDelegate* delegate);

    KeyboardDelegate* _focus = nullptr;
    std::function<void(bool)> _onVisibility;
};

} // namespace engine
