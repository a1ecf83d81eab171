#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <memory>

struct FT_FaceRec_;

namespace engine {

/// A glyph as pixels.
struct GlyphImage {
    Image image;
    Rect place; ///< In ems from the pen.
};

/// One font file. Measures are in ems, and so the same at every size.
class Typeface final {
public:
    /// Kept open for the rest of the run. Null, logged, when the file is missing or broken.
    [[nodiscard]] static Typeface* open(const std::string& file);
    /// The packaged face for font names that have no file.
    static constexpr const char* defaultFile = "Fonts/default.ttf";

    struct Match {
        Typeface* face = nullptr;
        char32_t character = 0;
    };
    /// The first of the preferred and the packaged fallback faces that has the character, or else a stand-in for it.
    [[nodiscard]] static Match find(char32_t character, Typeface* preferred);

    [[nodiscard]] bool has(char32_t character) const;
    /// Its glyphs are coloured pictures, without outlines.
    [[nodiscard]] bool isColored() const;
    [[nodiscard]] float ascent() const;
    [[nodiscard]] float lineHeight() const;
    [[nodiscard]] float advance(char32_t character) const;
    [[nodiscard]] float kerning(char32_t first, char32_t second) const;
    /// White unless it is coloured, and grown all round by `border` pixels. Empty when there is nothing to draw.
    [[nodiscard]] GlyphImage rasterise(char32_t character, float pixelsPerEm, float border = 0) const;

private:
    explicit Typeface(FT_FaceRec_* face);

    [[nodiscard]] float toEms(long units) const;
    [[nodiscard]] GlyphImage rasterisePicture(char32_t character, float pixelsPerEm) const;

    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
};

} // namespace engine
