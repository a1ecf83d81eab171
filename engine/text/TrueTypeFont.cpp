/*
 * Turns a typeface's em measures into points at one size, and makes glyphs by rasterising them
 * into the shared atlas. Fonts are cached by style, so that labels of the same style share one
 * font and its glyphs.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

#include <map>

namespace engine {
namespace {

/// Resizing the window makes new fonts; beyond this many, those that no label uses are dropped.
constexpr std::size_t cacheLimit = 64;
/// Larger glyphs are drawn magnified, so that they fit into the atlas.
constexpr float maxPixelsPerEm = 400;

auto& cache() {
    static auto* fonts = new std::map<TrueTypeFont::Style, std::shared_ptr<TrueTypeFont>>();
    return *fonts;
}

} // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::shared(const Style& style) {
    if (const auto found = cache().find(style); found != cache().end())
        return found->second;
    // A use count of 1 means that only the cache holds the font. If all are in use, the cache
    // grows past the limit.
    if (cache().size() >= cacheLimit)
        std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
    return cache()[style] = std::make_shared<TrueTypeFont>(style);
}

void TrueTypeFont::purgeCache() {
    cache().clear();
    // Glyphs made from now on start a fresh page, so the old one can go once its last picture
    // does.
    GlyphAtlas::shared().closePage();
}

float TrueTypeFont::kerning(char32_t first, char32_t second) const {
    return _style.face->kerning(first, second) * _style.size;
}

float TrueTypeFont::lineHeight() const {
    return _style.face->lineHeight() * _style.size;
}

float TrueTypeFont::ascent() const {
    return _style.face->ascent() * _style.size;
}

Glyph TrueTypeFont::makeGlyph(char32_t character) {
    // The fallback may change both the face and the character, so everything below uses the pair
    // it returns.
    const auto [face, drawn] = Typeface::find(character, _style.face);
    if (!face)
        return {};
    const float size = _style.size;
    // Size 300 at 3 pixels per point would need 900 and is held to 400. The atlas still places the
    // glyph by the size in points, so only sharpness changes.
    const float pixelsPerEm = std::min(size * _style.pixelsPerPoint, maxPixelsPerEm);
    GlyphAtlas& atlas = GlyphAtlas::shared();
    Glyph glyph{
        atlas.add(face->rasterise(drawn, pixelsPerEm), size), {}, face->advance(drawn) * size, face->isColored()};
    // The border is in pixels of the capped raster: 2 points at size 20 and 60 pixels per em give
    // 6.
    if (_style.outlineWidth > 0)
        glyph.outline = atlas.add(face->rasterise(drawn, pixelsPerEm, _style.outlineWidth / size * pixelsPerEm), size);
    return glyph;
}

} // namespace engine
