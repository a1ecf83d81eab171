#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour; transparent until it is given one.
class ColorLayer : public Layer {
public:
    ColorLayer();
    [[nodiscard]] static ColorLayer* create(Color color = colors::clear);
    [[nodiscard]] static ColorLayer* create(Color color, Size size);

    /// The colour's alpha becomes the opacity.
    virtual bool initWithColor(Color color);
    void draw(Renderer& renderer) override;
};

} // namespace engine
