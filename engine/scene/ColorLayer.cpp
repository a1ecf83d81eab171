/*
 * Fills the layer's content rectangle through `Renderer::fillRect`, which takes the colour from
 * the renderer's state; `Node` keeps the colour and opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer() {
    // Named in full, since a virtual call from a constructor would not reach an override anyway.
    ColorLayer::initWithColor(colors::clear);
}

ColorLayer* ColorLayer::create(Color color) {
    auto* layer = make<ColorLayer>();
    layer->initWithColor(color);
    return layer;
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool ColorLayer::initWithColor(Color color) {
    Node::setColor(color);
    Node::setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fillRect({{}, getContentSize()});
}

} // namespace engine
