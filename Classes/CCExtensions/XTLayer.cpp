/*
 * Measures each accepted touch from its beginning to its end and reports it as a swipe, a long tap
 * or a counted tap. The beginning stores the point and the time that the end is compared with, and
 * a swipe is tried before the taps. Taps are not reported at once but by a timer that the first of
 * them starts.
 */
#include "CCExtensions/XTLayer.h"

#include "engine/core/Clock.h"

#include <utility>

using namespace engine;

namespace {

constexpr float swipeShareOfArea = 0.3F;
constexpr float longestSwipeMilliseconds = 500;
constexpr float longTapMilliseconds = 2000;
constexpr float doubleTapSeconds = 0.25F;
constexpr int smallestMove = 6;

// The longer side plus about half the shorter, which spares a square root: (3, 4) gives 3 + 4 - 1
// = 6 and so just counts as a move.
int roughLength(Vec2 distance) {
    const int x = std::abs(static_cast<int>(distance.x));
    const int y = std::abs(static_cast<int>(distance.y));
    return x + y - std::min(x, y) / 2;
}

} // namespace

bool XTLayer::onTouchBegan(const Touch& touch) {
    if (!_responseArea.contains(touch.location))
        return false;
    _moved = false;
    _startTime = Clock::steadySeconds();
    _startPoint = convertToNodeSpace(touch.location);
    xtTouchesBegan(_startPoint);
    return true;
}

void XTLayer::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    _moved = _moved || roughLength(point - _startPoint) >= smallestMove;
    xtTouchesMoved(point);
}

void XTLayer::onTouchEnded(const Touch& touch) {
    _endPoint = convertToNodeSpace(touch.location);
    const auto milliseconds = static_cast<float>((Clock::steadySeconds() - _startTime) * 1000);
    if (!recognizeSwipe(milliseconds)) {
        // Only the first tap starts the timer; those that end before it fires are merely counted.
        if (milliseconds >= longTapMilliseconds)
            xtLongTapGesture(_endPoint);
        else if (_tapCount++ == 0)
            scheduleOnce(&XTLayer::reportTaps, doubleTapSeconds);
    }
    xtTouchesEnded(_endPoint);
}

bool XTLayer::recognizeSwipe(float milliseconds) {
    using enum XTTouchDirection;
    const Vec2 way = _endPoint - _startPoint;
    const bool horizontal = std::abs(way.x) > std::abs(way.y);
    const float distance = std::abs(horizontal ? way.x : way.y);
    const float room = horizontal ? _responseArea.width : _responseArea.height;
    // An exact diagonal has no main direction, and a finger that stayed put also ends here. In an
    // area 300 wide, 120 points to the right in 200 ms are a share of 0.4 and a swipe of speed
    // 0.6.
    if (std::abs(way.x) == std::abs(way.y) || distance / room <= swipeShareOfArea ||
        milliseconds >= longestSwipeMilliseconds)
        return false;
    const XTTouchDirection direction = horizontal ? (way.x > 0 ? Right : Left) : (way.y > 0 ? Up : Down);
    xtSwipeGesture(direction, distance, distance / std::max(milliseconds, 1.F));
    return true;
}

void XTLayer::reportTaps() {
    // Resets the count before any handler runs, so that the next tap starts a new timer. Three or
    // more taps report nothing.
    const int taps = std::exchange(_tapCount, 0);
    if (taps == 1 && !_moved)
        xtTapGesture(_endPoint);
    else if (taps == 2)
        xtDoubleTapGesture(_endPoint);
}
