#pragma once

#include "engine/scene/Layer.h"

/// Turns the touches that begin in an area of the screen into taps, double taps, long taps and swipes.
/// Points are in the layer's own space.
class XTLayer : public engine::Layer {
public:
    /// Where the finger went.
    enum class XTTouchDirection { Right = 0, Left = 1, Down = 2, Up = 3 };

    [[nodiscard]] engine::Rect getResponseArea() const { return _responseArea; }
    void setResponseArea(const engine::Rect& area) { _responseArea = area; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    virtual void xtTouchesBegan(engine::Vec2 /*point*/) {}
    virtual void xtTouchesMoved(engine::Vec2 /*point*/) {}
    virtual void xtTouchesEnded(engine::Vec2 /*point*/) {}
    /// Comes only when no second tap can follow any more.
    virtual void xtTapGesture(engine::Vec2 /*point*/) {}
    virtual void xtDoubleTapGesture(engine::Vec2 /*point*/) {}
    virtual void xtLongTapGesture(engine::Vec2 /*point*/) {}
    /// The speed is in points a millisecond.
    virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

private:
    bool recognizeSwipe(float milliseconds);
    void reportTaps();

    engine::Rect _responseArea;
    engine::Vec2 _startPoint;
    engine::Vec2 _endPoint;
    double _startTime = 0;
    int _tapCount = 0;
    bool _moved = false;
};
