/*
 * Draws a picture as a grid of nine cells, so that the borders keep their size while the middle
 * stretches. Drawing takes the frame's layout in pixels, cuts each axis into three strips with the
 * same arithmetic, and pairs each row with each column into a quad. A size set by the caller is
 * remembered by a flag and outlives later changes of the picture.
 */
#include "engine/scene/NineSliceSprite.h"

#include <array>

namespace engine {
namespace {

/// One of the three strips along an axis: from where in the texture, in pixels, to where in the node, in points.
struct Strip {
    float source = 0;
    float sourceLength = 0;
    float target = 0;
    float targetLength = 0;
};

/// One axis of a picture, in pixels, counted from the left or the top.
struct Axis {
    [[nodiscard]] std::array<Strip, 3> stretchTo(float points, float scale) const {
        const float borders = firstBorder + lastBorder;
        // Borders wider than the picture shrink in proportion until they meet: on 30 pixels,
        // borders of 30 and 30 become 15 and 15.
        const float fit = borders > length ? length / borders : 1;
        const float first = firstBorder * fit;
        const float last = lastBorder * fit;
        // Borders are drawn at natural size at most, and squeezed when the node is too small for
        // both. With 10-pixel borders at scale 2, a 40-point node gives 0.5 points per pixel and
        // cuts at 5 and 35; a 6-point node gives 0.3, and both cuts fall at 3. Without borders
        // there is nothing to divide by.
        const float toPoints = borders > 0 ? std::clamp(points / (first + last), 0.F, 1 / scale) : 0;
        const std::array from{0.F, first, length - last, length};
        const std::array to{0.F, first * toPoints, points - last * toPoints, points};

        std::array<Strip, 3> strips;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            // Margins that were trimmed away have no pixels to draw.
            const float begin = std::max(from[i], trimmed);
            const float end = std::min(from[i + 1], trimmed + regionLength);
            const float span = from[i + 1] - from[i];
            if (span <= 0) {
                // Borders that meet leave only the seam to stretch.
                strips[i] = {regionStart + begin - trimmed, 0, to[i], end < begin ? 0 : to[i + 1] - to[i]};
                continue;
            }
            const float stretch = (to[i + 1] - to[i]) / span;
            // Trimmed pixels still take up room: a strip of 10 pixels over 5 points that lost its
            // first 4 starts at 2 points and covers 3.
            strips[i] = {regionStart + begin - trimmed, end - begin, to[i] + (begin - from[i]) * stretch,
                         (end - begin) * stretch};
        }
        return strips;
    }

    float length;
    float firstBorder;
    float lastBorder;
    // Pixels cut off before the stored region; the length above still counts them.
    float trimmed;
    float regionStart;
    float regionLength;
};

} // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& name) {
    NineSliceSprite* sprite = create();
    return sprite->setImage(name) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithFrame(SpriteFrame* frame) {
    NineSliceSprite* sprite = create();
    return sprite->setSpriteFrame(frame) ? sprite : nullptr;
}

bool NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    const Size size = getContentSize();
    const bool changed = Sprite::setSpriteFrame(frame);
    // The base call has just resized the node to the new picture. Restoring through Sprite keeps
    // this class's own override out of it.
    if (_hasOwnSize)
        Sprite::setContentSize(size);
    return changed;
}

void NineSliceSprite::setContentSize(Size size) {
    _hasOwnSize = true;
    Sprite::setContentSize(size);
}

Size NineSliceSprite::getOriginalSize() const {
    return getSpriteFrame() ? getSpriteFrame()->getSize() : Size();
}

void NineSliceSprite::draw(Renderer& renderer) {
    if (!getSpriteFrame())
        return;
    const auto& [region, offset, source] = getSpriteFrame()->getLayout();
    const float scale = getTexture()->getScale();
    const Size third = getOriginalSize() / 3;
    const Insets insets = _insets.value_or(Insets{third.width, third.height, third.width, third.height});
    const Size size = getContentSize();
    const Axis across{source.width, insets.left * scale, insets.right * scale, offset.x, region.x, region.width};
    const Axis down{source.height, insets.top * scale, insets.bottom * scale, offset.y, region.y, region.height};
    const auto columns = across.stretchTo(size.width, scale);
    for (const Strip& row : down.stretchTo(size.height, scale)) {
        for (const Strip& column : columns) {
            // Rows are counted from the top but node space starts at the bottom: in a height of
            // 40, a top row 5 high lands at 35.
            const Rect place(column.target, size.height - row.target - row.targetLength, column.targetLength,
                             row.targetLength);
            if (!place.isEmpty())
                drawPart(renderer, place, {column.source, row.source, column.sourceLength, row.sourceLength}, size);
        }
    }
}

} // namespace engine
