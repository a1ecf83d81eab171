/*
 * Opens font files through FreeType and gives their measures in ems and their glyphs as images.
 * open keeps one face per path, and find picks the face and character to draw, going through the
 * fallbacks. Faces with coloured bitmaps take a separate path from outline faces: they have fixed
 * sizes, so their pictures are reduced by whole steps instead of being rendered at the wanted
 * size. Loading a glyph overwrites the one slot of its face, so results are copied out before the
 * next load.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr const char* emojiFile = "Fonts/fallback-3.ttf";
constexpr std::array fallbackFiles{Typeface::defaultFile, "Fonts/fallback-1.ttf", "Fonts/fallback-2.ttf", emojiFile};
/// FreeType counts in sixty-fourths of a pixel.
constexpr float subpixels = 64;

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// Text faces have plain drawings of some of these, which must not win over the coloured ones.
bool isPictograph(char32_t character) {
    return (character >= 0x2600 && character < 0x2C00) || (character >= 0x1F000 && character < 0x1FB00);
}

Typeface* fallbackWith(char32_t character, const char* file) {
    // Checking for the file first keeps an absent fallback from being logged as an error at each
    // lookup.
    Typeface* face = FileUtils::exists(file) ? Typeface::open(file) : nullptr;
    return face && face->has(character) ? face : nullptr;
}

const unsigned char* rowOf(const FT_Bitmap& bitmap, int y) {
    // The pitch is the distance between rows in bytes, which may be more than the width because of
    // padding.
    return bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
}

// Each byte is the coverage of one pixel and becomes the opacity of white, so that a tint can
// colour the glyph when it is drawn.
Image fromCoverage(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = colors::white.withAlpha(rowOf(bitmap, y)[x]).premultiplied();
    }
    return image;
}

/// Averages each square of `step` pixels a side.
Image reducedFromBgra(const FT_Bitmap& bitmap, int step) {
    // Columns and rows left over are dropped: a width of 136 at step 3 gives 45 and ignores the
    // last column.
    Image image(static_cast<int>(bitmap.width) / step, static_cast<int>(bitmap.rows) / step);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto average = [&](int channel) {
                int sum = 0;
                // i runs through the square row by row: i / step is the row in it and i % step the
                // column, at four bytes a pixel.
                for (int i = 0; i < step * step; ++i)
                    sum += rowOf(bitmap, y * step + i / step)[(x * step + i % step) * 4 + channel];
                return static_cast<std::uint8_t>(sum / (step * step));
            };
            // Swaps blue and red. FreeType's BGRA is premultiplied already, so the channels can be
            // averaged separately and need no further multiplying.
            image.at(x, y) = {average(2), average(1), average(0), average(3)};
        }
    }
    return image;
}

// Replaces the glyph by its outer border, which is the whole shape made larger. If no stroker can
// be made, the glyph stays as it was.
void grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, std::lround(pixels * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The 0 picks the outside border, and the 1 frees the old glyph as the pointer takes the new
    // one.
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
}

} // namespace

Typeface::Typeface(FT_FaceRec_* face) : _face(face, FT_Done_Face) {
    // Selects the first fixed size, the same entry that advance and rasterisePicture read from
    // available_sizes.
    if (isColored())
        FT_Select_Size(face, 0);
}

Typeface* Typeface::open(const std::string& file) {
    // Callers keep plain pointers to the faces. The map is not destroyed at exit, and holding each
    // face by pointer keeps its address when the map grows.
    static auto* faces = new std::unordered_map<std::string, std::unique_ptr<Typeface>>();
    const std::string path = FileUtils::fullPath(file);
    // A file that fails leaves a null entry, so the next call tries it again.
    auto& face = (*faces)[path];
    if (FT_Face opened = nullptr; !face && FT_New_Face(library(), path.c_str(), 0, &opened) == 0)
        face.reset(new Typeface(opened));
    if (!face)
        logError("cannot load the font %s", file);
    return face.get();
}

Typeface::Match Typeface::find(char32_t character, Typeface* preferred) {
    // Every face is tried for the character itself before any is asked for the replacement
    // character, and then for the question mark.
    for (const char32_t wanted : {character, U'\uFFFD', U'?'}) {
        if (Typeface* emoji = isPictograph(wanted) ? fallbackWith(wanted, emojiFile) : nullptr)
            return {emoji, wanted};
        if (preferred && preferred->has(wanted))
            return {preferred, wanted};
        for (const char* file : fallbackFiles) {
            if (Typeface* face = fallbackWith(wanted, file))
                return {face, wanted};
        }
    }
    // A null face tells the caller that not even a question mark can be drawn.
    return {};
}

bool Typeface::has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

bool Typeface::isColored() const {
    // Both are required, since the coloured path reads available_sizes. A face with coloured
    // outlines but no fixed sizes is drawn as a plain outline face.
    return FT_HAS_COLOR(_face) && FT_HAS_FIXED_SIZES(_face);
}

float Typeface::toEms(long units) const {
    // Faces that are not scalable can have 0 units per em, hence the lower limit of 1.
    return static_cast<float>(units) / std::max<float>(_face->units_per_EM, 1);
}

float Typeface::ascent() const {
    return toEms(_face->ascender);
}

float Typeface::lineHeight() const {
    // The descender is negative below the baseline: 800 and -200 make 1000 units.
    return toEms(_face->ascender - _face->descender);
}

float Typeface::advance(char32_t character) const {
    if (isColored()) {
        if (FT_Load_Char(_face.get(), character, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) != 0)
            return 0;
        // Both values are in sixty-fourths of a pixel, so the ratio is in ems without converting.
        return static_cast<float>(_face->glyph->advance.x) / static_cast<float>(_face->available_sizes->x_ppem);
    }
    FT_Fixed units = 0;
    // Without scaling the advance comes in font units, whatever size the last rasterising set.
    FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), character), FT_LOAD_NO_SCALE, &units);
    return toEms(units);
}

float Typeface::kerning(char32_t first, char32_t second) const {
    FT_Vector units{};
    if (FT_HAS_KERNING(_face)) {
        FT_Get_Kerning(_face.get(), FT_Get_Char_Index(_face.get(), first), FT_Get_Char_Index(_face.get(), second),
                       FT_KERNING_UNSCALED, &units);
    }
    // Stays 0 for a face without kerning.
    return toEms(units.x);
}

GlyphImage Typeface::rasterise(char32_t character, float pixelsPerEm, float border) const {
    // Pictures have no outline to grow, so a request for a border gives an empty image and no
    // outline is drawn.
    if (isColored())
        return border > 0 ? GlyphImage() : rasterisePicture(character, pixelsPerEm);
    FT_Glyph glyph = nullptr;
    // With a resolution of 0 FreeType assumes 72 dots per inch, where a point is a pixel: 40
    // pixels per em are passed as 2560. Embedded bitmaps are refused because growing needs an
    // outline. The glyph is created by the last call, so an early return has nothing to free.
    if (FT_Set_Char_Size(_face.get(), 0, std::lround(pixelsPerEm * subpixels), 0, 0) != 0 ||
        FT_Load_Char(_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0)
        return {};
    if (border > 0)
        grow(glyph, border);
    GlyphImage result;
    // On success the outline is freed and the pointer holds the bitmap glyph; on failure it still
    // holds the outline. Either way one FT_Done_Glyph below is right.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.image = fromCoverage(drawn->bitmap);
        const int height = result.image.height();
        // FreeType gives the top edge above the baseline, while the place starts at the bottom: a
        // top of 30 and a height of 40 give -10, or -0.25 em at 40 pixels per em.
        result.place = Rect(drawn->left, drawn->top - height, result.image.width(), height) * (1 / pixelsPerEm);
    }
    FT_Done_Glyph(glyph);
    return result;
}

GlyphImage Typeface::rasterisePicture(char32_t character, float pixelsPerEm) const {
    const FT_GlyphSlotRec& slot = *_face->glyph;
    // The reduction reads four bytes a pixel, so any other bitmap format is turned away.
    if (FT_Load_Char(_face.get(), character, FT_LOAD_COLOR) != 0 || slot.bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    const float ownPixelsPerEm = static_cast<float>(_face->available_sizes->y_ppem) / subpixels;
    // Rounded down, so that the picture keeps at least the wanted resolution: 109 pixels for a
    // wanted 30 give step 3. A picture smaller than wanted stays at step 1.
    const int step = std::max(1, static_cast<int>(ownPixelsPerEm / std::max(pixelsPerEm, 1.F)));
    Image image = reducedFromBgra(slot.bitmap, step);
    const int height = image.height() * step;
    // Measured in the bitmap's own pixels and from the reduced size, so that dropped columns and
    // rows don't stretch the picture.
    const Rect place(slot.bitmap_left, slot.bitmap_top - height, image.width() * step, height);
    return {std::move(image), place * (1 / ownPixelsPerEm)};
}

} // namespace engine
