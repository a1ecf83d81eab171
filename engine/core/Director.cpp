/*
 * Drives the frames: a waiting scene is swapped in, the elapsed time goes to timers and then
 * actions, and the running scene is drawn into a centred viewport. Touches are converted through
 * the same scale and viewport that drawing uses, so they land where things are shown. Resuming,
 * restarting and reloading clear `_lastUpdate`, which makes the next `update()` count zero
 * seconds.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Gpu.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

Director::Director() : _renderer(std::make_unique<Renderer>()) {}

Director& Director::shared() {
    // Like the engine's other singletons it is never destroyed: objects that die at exit still call it.
    static auto* instance = new Director();
    return *instance;
}

void Director::setFrameSize(Size pixels) {
    // A minimised window may report no size at all.
    if (!pixels.isEmpty())
        _frameSize = pixels;
}

float Director::getViewScale() const {
    const Size points = getWinSize();
    return std::min(_frameSize.width / points.width, _frameSize.height / points.height);
}

Rect Director::getViewport() const {
    const Size exact = getWinSize() * getViewScale();
    // With a 568 by 384 frame and a 480 by 320 design the scale is 568 / 480, about 1.183. The
    // height of 378.67 rounds to 379, and the bottom edge is floor(5 / 2) = 2.
    const Size size(std::max(1.F, std::round(exact.width)), std::max(1.F, std::round(exact.height)));
    return {{std::floor((_frameSize.width - size.width) / 2), std::floor((_frameSize.height - size.height) / 2)}, size};
}

Vec2 Director::toPoints(Vec2 pixel) const {
    return (Vec2(pixel.x, _frameSize.height - pixel.y) - getViewport().origin()) / getViewScale();
}

Vec2 Director::toPixels(Vec2 point) const {
    const Vec2 fromBottom = point * getViewScale() + getViewport().origin();
    return {fromBottom.x, _frameSize.height - fromBottom.y};
}

// A null scene is refused and leaves a waiting one in place; a second call before the next update
// replaces the first.
void Director::runScene(Scene* scene) {
    if (!scene)
        logError("Director::runScene: no scene");
    else
        _nextScene = scene;
}

Scene* Director::getRunningScene() const {
    return _scene;
}

void Director::switchScene() {
    // Emptied before the hooks below run, so that a `runScene` made from one of them is kept for
    // the next update.
    const RefPtr<Scene> next = std::exchange(_nextScene, nullptr);
    if (next == _scene)
        return;
    if (_scene) {
        _scene->onExit();
        _scene->cleanup();
        // The pool keeps the old scene alive beyond the switch, until it is next drained.
        autorelease(_scene);
    }
    _scene = next;
    if (next) {
        next->onEnter();
        next->onEnterFinished();
    }
}

void Director::resume() {
    _paused = false;
    _lastUpdate.reset();
}

void Director::startAnimation() {
    _animating = true;
    _lastUpdate.reset();
}

bool Director::runFrame() {
    if (!_animating)
        return false;
    update();
    draw();
    return true;
}

void Director::update() {
    const double now = Clock::steadySeconds();
    const double elapsed = now - _lastUpdate.value_or(now);
    _lastUpdate = now;
    // Moving to virtual time can set the clock back, so a negative step is cut to zero.
    update(static_cast<float>(std::max(elapsed, 0.0)));
}

void Director::update(float seconds) {
    if (_nextScene)
        switchScene();
    if (!_paused) {
        ActionRunner::shared().beginFrame();
        Scheduler::shared().update(seconds);
        ActionRunner::shared().update(seconds);
    }
    // Scene switches and this drain go on while paused; only timers and actions stand still.
    drainAutoreleasePool();
}

void Director::draw() {
    _renderer->begin(getWinSize());
    if (_scene)
        _scene->visit(*_renderer);
    gpu::clear(colors::black);
    _drawCalls = _renderer->submit(getViewport());
}

Image Director::captureFrame() {
    draw();
    return gpu::readFrame(_frameSize);
}

bool Director::saveFrame(const std::string& pngPath) {
    return captureFrame().savePng(pngPath);
}

void Director::handleTouch(TouchPhase phase, int id, Vec2 pixel) const {
    const Vec2 point = toPoints(pixel);
    // Only the beginning is checked against the scene: moves and ends pass even over the bars, so
    // a touch that slides off still gets its end.
    if (phase != TouchPhase::Began || Rect({}, getWinSize()).contains(point))
        TouchDispatcher::shared().dispatch(phase, id, point);
}

void Director::reloadGraphics() {
    gpu::forgetContext();
    _lastUpdate.reset();
}

void Director::shutDown() {
    Keyboard::shared().setFocus(nullptr);
    // With nothing waiting, `switchScene` ends the running scene without entering another.
    _nextScene = nullptr;
    switchScene();
    TouchDispatcher::shared().cancelAllTouches();
    Scheduler::shared().unscheduleAll();
    ActionRunner::shared().stopAll();
    _renderer = std::make_unique<Renderer>();
    BitmapFont::purgeCache();
    TrueTypeFont::purgeCache();
    SpriteFrameCache::shared().removeAllFrames();
    TextureCache::shared().purge();
    // The scene that just ended is still held by the pool, which has to let go of it before the
    // context is released.
    drainAutoreleasePool();
    gpu::releaseContext();
    // Undoes an earlier pause or stop, so that a scene given afterwards can run.
    resume();
    startAnimation();
}

} // namespace engine
