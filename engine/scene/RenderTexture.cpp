/*
 * Makes a sprite that shows a canvas, into which nodes are drawn by visiting them with the
 * canvas's renderer. Later calls draw into the same canvas.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/Image.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    const Director& director = Director::shared();
    const float scale = std::max(director.getContentScaleFactor(), director.getViewScale());
    if (size.isEmpty() || std::max(size.width, size.height) * scale > Image::maxSide) {
        logError("cannot make a render texture of %g x %g points", size.width, size.height);
        return nullptr;
    }
    auto* sprite = make<RenderTexture>();
    // Rounding up to whole pixels can leave the canvas slightly larger than asked: 10.3 points at
    // scale 2 need 21 pixels, or 10.5 points. The frame then starts 0.2 points down, which leaves
    // the spare strip at the top.
    sprite->_canvas = new CanvasTexture({std::ceil(size.width * scale), std::ceil(size.height * scale)}, scale);
    sprite->setSpriteFrame(SpriteFrame::create(
        sprite->_canvas, {0, sprite->_canvas->getContentSize().height - size.height, size.width, size.height}));
    return sprite;
}

void RenderTexture::render(Node* node) {
    if (!node || node == this)
        logError("RenderTexture::render: no node, or itself");
    else
        node->visit(_canvas->edit());
}

} // namespace engine
