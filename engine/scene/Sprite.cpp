/*
 * Shows a picture as one textured quad. Changes by name, texture or rectangle go through the
 * virtual setSpriteFrame, which stores the frame and resizes the node, so a subclass can step in
 * at one place. Drawing turns the frame's pixel layout into points and leaves mirroring to
 * drawPart, which subclasses share.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5, 0.5});
}

Sprite* Sprite::create(const std::string& name) {
    Sprite* sprite = create();
    return sprite->setImage(name) ? sprite : nullptr;
}

Sprite* Sprite::createOrEmpty(const std::string& name) {
    Sprite* sprite = create();
    sprite->setImage(name);
    return sprite;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->setSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

bool Sprite::setImage(const std::string& name) {
    SpriteFrame* frame = SpriteFrame::named(name);
    return frame && setSpriteFrame(frame);
}

bool Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("Sprite '%s' was given no picture", getName());
        return false;
    }
    _frame = frame;
    // Naming Node bypasses NineSliceSprite's override, which would take this for a size chosen by
    // the caller.
    Node::setContentSize(frame->getSize());
    return true;
}

bool Sprite::setTexture(Texture* texture) {
    return setSpriteFrame(SpriteFrame::create(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    setSpriteFrame(SpriteFrame::create(getTexture(), rect));
}

void Sprite::draw(Renderer& renderer) {
    if (!_frame)
        return;
    const auto& [region, offset, sourceSize] = _frame->getLayout();
    // The offset counts from the top and node space from the bottom: a region 20 high, 5 below the
    // top of a 40-high source, starts at 15.
    const Rect place(offset.x, sourceSize.height - offset.y - region.height, region.width, region.height);
    drawPart(renderer, place * (1 / getTexture()->getScale()), region, _frame->getSize());
}

void Sprite::drawPart(Renderer& renderer, Rect place, const Rect& pixels, Size extent) const {
    if (_flipX)
        place = {extent.width - place.x, place.y, -place.width, place.height};
    if (_flipY)
        place = {place.x, extent.height - place.y, place.width, -place.height};
    renderer.drawQuad(*getTexture(), place, pixels, _blendMode);
}

} // namespace engine
