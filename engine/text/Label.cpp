/*
 * Holds a text with its settings and turns it into quads. Settings that affect the line breaks or
 * the size go through change, which lays the text out again and updates the content size;
 * alignment and shrinking are worked out from the finished layout while drawing. Nothing is laid
 * out until a font is set.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// How much of the spare room goes before the text; both kinds of alignment count start, centre, end.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: 0 gives 0, 1 gives a half and 2 gives 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label() : _layout(std::make_unique<TextLayout>()) {
    setAnchorPoint({0.5, 0.5});
}

Label::~Label() = default;

template <class T>
void Label::change(T& setting, const T& value) {
    if (setting == value)
        return;
    setting = value;
    layOut();
}

void Label::setString(const std::string& text) {
    change(_text, text);
}

void Label::setDimensions(Size box) {
    change(_box, box);
}

void Label::setAlignment(TextAlignment alignment) {
    // No new layout is needed, because drawText reads the alignment each time.
    _alignment = alignment;
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    _verticalAlignment = alignment;
}

void Label::setShrinkWidth(float width) {
    change(_shrinkWidth, width);
}

void Label::setFont(const std::shared_ptr<Font>& font) {
    change(_font, font);
}

float Label::shrinkFactor() const {
    // A layout 200 wide with a limit of 100 gives 0.5. The width is above a positive limit
    // whenever it divides, so an empty text cannot cause a division by zero.
    return _shrinkWidth > 0 && _layout->size.width > _shrinkWidth ? _shrinkWidth / _layout->size.width : 1;
}

Size Label::getTextSize() const {
    return _layout->size * shrinkFactor();
}

int Label::getLineCount() const {
    return static_cast<int>(_layout->lines.size());
}

void Label::layOut() {
    // Settings made before the font are only stored; setFont then lays them out together.
    if (!_font)
        return;
    *_layout = TextLayout::of(_text, *_font, _shrinkWidth > 0 ? 0 : _box.width);
    const Size text = getTextSize();
    setContentSize({_box.width > 0 ? _box.width : text.width, _box.height > 0 ? _box.height : text.height});
}

void Label::draw(Renderer& renderer) {
    drawText(renderer, renderer.state().color);
}

void Label::drawText(Renderer& renderer, Color outlineColor) const {
    const Color color = renderer.state().color;
    const Size room = getContentSize();
    const float factor = shrinkFactor();
    // The y axis points up. For a room 100 high and a text 40 high, centring puts the top edge at
    // 100 - 60 * 0.5 = 70.
    const float top = room.height - (room.height - getTextSize().height) * leadingShare(_verticalAlignment);
    const auto drawLayer = [&](GlyphPicture Glyph::*layer, Color tint) {
        float depth = 0;
        for (const TextLayout::Line& line : _layout->lines) {
            // The pen's start on the baseline. Depth and ascent are unshrunk measures, so the
            // factor is applied to their sum.
            const Vec2 start((room.width - line.width * factor) * leadingShare(_alignment),
                             top - (depth + _font->ascent()) * factor);
            for (const auto& [glyph, x] : line.glyphs) {
                const auto& [texture, pixels, place] = glyph->*layer;
                // Glyphs without a picture, such as spaces, draw nothing; their advance is already
                // in the x of those after them.
                if (texture) {
                    renderer.drawQuad(*texture, {start + (place.origin() + Vec2(x, 0)) * factor, place.size() * factor},
                                      pixels, glyph->hasOwnColor ? colors::white.withAlpha(tint.a) : tint);
                }
            }
            depth += _font->lineHeight();
        }
    };
    // All outlines first, so that none covers the glyph before it.
    drawLayer(&Glyph::outline, outlineColor);
    drawLayer(&Glyph::fill, color);
}

} // namespace engine
