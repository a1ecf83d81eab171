#pragma once

#include "engine/scene/ColorLayer.h"

/// Shows its children only inside an area of the screen, which does not move with the layer.
class ClipLayer : public engine::ColorLayer {
public:
    void setClippingArea(int x, int y, int width, int height) { _clippingArea = {x, y, width, height}; }
    [[nodiscard]] std::optional<engine::Rect> getClipRect() const override { return _clippingArea; }

private:
    engine::Rect _clippingArea;
};
