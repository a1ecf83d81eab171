/*
 * Copies rasterised glyph images into a texture page and returns, for each, the page, the pixel
 * rectangle to sample and the place of the quad in points from the pen. Glyphs fill a row from
 * left to right, and rows stack up by the height of their tallest glyph. makeRoom settles the
 * cursor that add then reads, so it has to run first.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
/// Keeps neighbours apart in the first mipmaps too.
constexpr int margin = 3;

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static auto* instance = new GlyphAtlas();
    return *instance;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // With _x at 1000, a width of 30 would reach 1030, so the glyph starts a new row below the
    // tallest glyph of this one.
    if (_x + width > pageSide) {
        _x = 0;
        _rowTop += std::exchange(_rowHeight, 0);
    }
    if (!_page || _rowTop + height > pageSide) {
        _page = new PixelTexture(Image(pageSide, pageSide), 1);
        _x = _rowTop = _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, height);
}

GlyphPicture GlyphAtlas::add(const GlyphImage& glyph, float pointsPerEm) {
    const Image& image = glyph.image;
    const int width = image.width() + 2 * margin;
    const int height = image.height() + 2 * margin;
    if (image.pixels().empty() || std::max(width, height) > pageSide)
        return {};
    makeRoom(width, height);
    const int left = std::exchange(_x, _x + width) + margin;
    const int top = _rowTop + margin;
    Image& page = _page->edit();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            page.at(left + x, top + y) = image.at(x, y);
    }

    // One clear pixel all round is drawn too, or the quad's edge would cut off the glyph's soft one.
    const Rect place = glyph.place * pointsPerEm;
    // Points per image pixel. A place 10 points wide from 20 pixels gives 0.5, so the quad grows
    // by half a point a side to match the extra pixel.
    const float pixel = place.width / static_cast<float>(image.width());
    return {_page,
            {left - 1, top - 1, image.width() + 2, image.height() + 2},
            {place.x - pixel, place.y - pixel, place.width + 2 * pixel, place.height + 2 * pixel}};
}

} // namespace engine
