/*
 * Creates labels whose font comes from the `BitmapFont` cache, passing a failed font lookup on to
 * the caller.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float width,
                                 TextAlignment alignment) {
    auto* label = make<BitmapLabel>();
    label->setString(text);
    label->setDimensions({width, 0});
    label->setAlignment(alignment);
    return label->setFontFile(fontFile) ? label : nullptr;
}

bool BitmapLabel::setFontFile(const std::string& fontFile) {
    const auto font = BitmapFont::shared(fontFile);
    if (!font)
        return false;
    // Reached only once the font is there, so the name and the font change together or not at all.
    _fontFile = fontFile;
    setFont(font);
    return true;
}

} // namespace engine
