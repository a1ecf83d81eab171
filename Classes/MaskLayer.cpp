/*
 * Draws a veil that, while enabled, claims the touches in its rectangle and lets others pass. Each
 * time it is drawn it also tells the platform whether to hide its own loading mask, which thus
 * follows this layer's state.
 */
#include "MaskLayer.h"

#include "Services/Bridges/SystemUtils.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

MaskLayer* MaskLayer::create(int priority) {
    return make<MaskLayer>(priority);
}

bool MaskLayer::init(int priority) {
    if (!initWithColor(colors::white.withAlpha(0)))
        return false;
    _maskPriority = priority;
    setTouchEnabled(true);
    return true;
}

void MaskLayer::registerWithTouchDispatcher() {
    constexpr int menuPriority = -128;
    engine::log("MaskLayer::registerWithTouchDispatcher :%d", _maskPriority);
    // Lower numbers are asked first: the default of 99 gives -227, well ahead of the menus.
    TouchDispatcher::shared().addHandler(this, menuPriority - _maskPriority);
}

bool MaskLayer::onTouchBegan(const Touch& touch) {
    if (_enabled && _swallowRect.contains(touch.location)) {
        engine::log("MaskLayer inVisibleRect!");
        return true;
    }
    engine::log("MaskLayer visble!");
    return false;
}

void MaskLayer::onExit() {
    engine::log("MaskLayer::onExit");
    ColorLayer::onExit();
}

void MaskLayer::draw(Renderer& renderer) {
    ColorLayer::draw(renderer);
    SystemUtils::setLoadingBGMaskHidden(!_enabled);
}
