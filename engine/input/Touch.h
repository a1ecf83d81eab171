#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger on the screen, in the scene's points.
struct Touch {
    [[nodiscard]] Vec2 delta() const { return location - previousLocation; }

    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// Receives touches once it is added to the dispatcher, which it leaves when it is destroyed.
class TouchDelegate {
public:
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    /// True claims the touch: only those who claimed it hear the rest of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

protected:
    TouchDelegate() = default;
};

} // namespace engine
