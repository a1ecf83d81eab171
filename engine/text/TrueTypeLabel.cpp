/*
 * Connects a label to a font file, a size and an outline, and picks the raster density from the
 * window's scale. Each change ends in updateFont, which fetches the shared font for the whole
 * style and passes it to the base label. Drawing checks the density first, so a resized window
 * gets sharper or coarser glyphs on the next frame.
 */
#include "engine/text/TrueTypeLabel.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

std::string fileOfFont(const std::string& name) {
    for (const std::string& file : {name, "Fonts/" + name, "Fonts/" + name + ".ttf", "Fonts/" + name + ".otf"}) {
        if (FileUtils::exists(file))
            return file;
    }
    return Typeface::defaultFile;
}

/// Finer than the window, so that glyphs between pixels stay crisp; in steps, so that resizing makes few fonts.
float wantedPixelsPerPoint() {
    constexpr float oversampling = 1.5F;
    // A view scale of 1.3 doubles to 2.6, rounds up to 3, halves to 1.5 and ends at 2.25.
    return std::ceil(Director::shared().getViewScale() * 2) / 2 * oversampling;
}

} // namespace

TrueTypeLabel* TrueTypeLabel::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                                     TextAlignment alignment, VerticalAlignment verticalAlignment) {
    // The font name comes last: until there is a face, the other setters only store values, so the
    // text is laid out just once.
    auto* label = make<TrueTypeLabel>();
    label->setString(text);
    label->setFontSize(fontSize);
    label->setDimensions(box);
    label->setAlignment(alignment);
    label->setVerticalAlignment(verticalAlignment);
    return label->setFontName(fontName) ? label : nullptr;
}

bool TrueTypeLabel::setFontName(const std::string& fontName) {
    Typeface* face = Typeface::open(fileOfFont(fontName));
    if (!face)
        return false;
    _face = face;
    _fontName = fontName;
    updateFont();
    return true;
}

void TrueTypeLabel::setFontSize(float fontSize) {
    // Sizes below 1, and NaN too, become 1, which keeps the font's division by its size valid.
    _fontSize = fontSize > 1 ? fontSize : 1;
    updateFont();
}

void TrueTypeLabel::setOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
    updateFont();
}

void TrueTypeLabel::updateFont() {
    _pixelsPerPoint = wantedPixelsPerPoint();
    // An unchanged style gives the same cached font, and the base label then skips the layout.
    if (_face)
        setFont(TrueTypeFont::shared({_face, _fontSize, _outlineWidth, _pixelsPerPoint}));
}

void TrueTypeLabel::draw(Renderer& renderer) {
    // An exact comparison works here, as the same view scale always gives the same step.
    if (_pixelsPerPoint != wantedPixelsPerPoint())
        updateFont();
    const Renderer::State& state = renderer.state();
    // The outline takes the inherited colour but not the label's own, of which only the opacity
    // counts.
    drawText(renderer, _outlineColor * state.inheritedColor.withAlpha(state.color.a));
}

} // namespace engine
