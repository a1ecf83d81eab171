#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <optional>
#include <string>

namespace engine {

class Image;
class Renderer;
class Scene;

/// Owns the running scene, maps it onto the window and makes the frames. GL thread only.
/// Only `draw` and the two read-backs need a GL context: everything else works without one.
class Director final {
public:
    [[nodiscard]] static Director& shared();

    /// The window's size in pixels; may change at any time.
    void setFrameSize(Size pixels);
    [[nodiscard]] Size getFrameSize() const { return _frameSize; }
    /// The scene's size in points. All of it is shown, as large as fits, between black bars.
    void setDesignResolution(Size points) { _designSize = points; }
    /// The design resolution, or the frame size while none is set.
    [[nodiscard]] Size getWinSize() const { return _designSize.value_or(_frameSize); }
    /// Pixels of art to a point.
    void setContentScaleFactor(float factor) { _contentScale = factor; }
    [[nodiscard]] float getContentScaleFactor() const { return _contentScale; }
    /// Pixels of the window to a point.
    [[nodiscard]] float getViewScale() const;
    /// The part of the frame that shows the scene, in whole pixels from the bottom left.
    [[nodiscard]] Rect getViewport() const;
    /// Between the window's pixels, counted from the top left, and the scene's points.
    [[nodiscard]] Vec2 toPoints(Vec2 pixel) const;
    [[nodiscard]] Vec2 toPixels(Vec2 point) const;

    /// The scene takes over, and enters, at the start of the next update.
    void runScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const;

    /// Stops timers and actions; the time spent paused is never made up for.
    void pause() { _paused = true; }
    void resume();
    [[nodiscard]] bool isPaused() const { return _paused; }
    /// While the animation is stopped `runFrame` does nothing.
    void stopAnimation() { _animating = false; }
    void startAnimation();
    [[nodiscard]] bool isAnimating() const { return _animating; }
    /// The pace at which the platform is to call `runFrame`.
    void setFrameInterval(double seconds) { _frameInterval = seconds; }
    [[nodiscard]] double getFrameInterval() const { return _frameInterval; }

    /// Updates and draws. False when nothing was drawn, so that there is nothing to present.
    bool runFrame();
    /// Runs actions and timers for the time that the clock has moved, then drains the autorelease pool.
    void update();
    void update(float seconds);
    void draw();
    /// Of the last `draw`.
    [[nodiscard]] int getDrawCallCount() const { return _drawCalls; }
    /// Draws, and reads the whole frame back.
    [[nodiscard]] Image captureFrame();
    bool saveFrame(const std::string& pngPath);

    /// Passes on a touch at a pixel of the window. One that begins on the black bars is ignored.
    void handleTouch(TouchPhase phase, int id, Vec2 pixel) const;
    /// Call with the new context current, after the old one was lost. Textures come back as they are drawn.
    void reloadGraphics();
    /// Ends the scene and lets go of timers, caches and GL objects. Call before the context is destroyed.
    void shutDown();

private:
    Director();

    void switchScene();

    Size _frameSize{568, 384};
    std::optional<Size> _designSize;
    float _contentScale = 1;
    double _frameInterval = 1.0 / 30;
    std::optional<double> _lastUpdate;
    RefPtr<Scene> _scene;
    RefPtr<Scene> _nextScene;
    std::unique_ptr<Renderer> _renderer;
    int _drawCalls = 0;
    bool _paused = false;
    bool _animating = true;
};

} // namespace engine
