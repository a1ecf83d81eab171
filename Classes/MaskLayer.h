#pragma once

#include "engine/scene/ColorLayer.h"

/// The veil under the loading indicator. While enabled it takes the touches in its rectangle before anything else can.
class MaskLayer final : public engine::ColorLayer {
public:
    [[nodiscard]] static MaskLayer* create(int priority = defaultPriority);
    bool init() override { return init(defaultPriority); }
    bool init(int priority);

    void setMaskEnable(bool enabled) { _enabled = enabled; }
    void setInVisibleRect(const engine::Rect& rect) { _swallowRect = rect; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;
    void draw(engine::Renderer& renderer) override;

private:
    static constexpr int defaultPriority = 99;

    int _maskPriority = defaultPriority;
    bool _enabled = false;
    engine::Rect _swallowRect;
};
