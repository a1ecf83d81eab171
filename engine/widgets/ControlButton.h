#pragma once

#include "engine/input/Touch.h"
#include "engine/widgets/Button.h"

namespace engine {

enum class ControlEvent { TouchDown, TouchUpInside };

/// A button that takes its own touches, and so needs no menu.
class ControlButton : public Button, public TouchDelegate {
public:
    /// Just ahead of a plain layer that swallows everything.
    static constexpr int defaultTouchPriority = -1;

    /// Never null: a missing picture is logged and left out.
    [[nodiscard]] static ControlButton* create(const std::string& normalImage = {},
                                               const std::string& pressedImage = {});

    /// Each event has one callback.
    void setCallback(Callback callback, ControlEvent event = ControlEvent::TouchUpInside);

    /// Unlike disabling it, this leaves its look alone.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return _touchEnabled; }
    /// Kept for the next time that it enters the scene, and applied at once while it is there.
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return _touchPriority; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    void letGo();

    Callback _onTouchDown;
    Callback _onTouchUpInside;
    std::optional<int> _touchId;
    int _touchPriority = defaultTouchPriority;
    bool _touchEnabled = true;
};

} // namespace engine
