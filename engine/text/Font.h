#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

struct GlyphPicture {
    RefPtr<Texture> texture; ///< Null when there is nothing to draw.
    Rect pixels;
    Rect place; ///< In points from the pen, which stands on the baseline.
};

struct Glyph {
    GlyphPicture fill;
    GlyphPicture outline;
    float advance = 0;
    bool hasOwnColor = false; ///< An emoji, which the text's colour must not tint.
};

/// The glyphs of one typeface at one size, for any character at all. Measures are in points.
class Font {
public:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font() = default;

    /// Stays where it is for as long as the font lives.
    [[nodiscard]] const Glyph& glyph(char32_t character) {
        const auto found = _glyphs.find(character);
        return found != _glyphs.end() ? found->second : _glyphs[character] = makeGlyph(character);
    }
    [[nodiscard]] virtual float kerning(char32_t first, char32_t second) const = 0;
    [[nodiscard]] virtual float lineHeight() const = 0;
    /// From the top of a line down to its baseline.
    [[nodiscard]] virtual float ascent() const = 0;

protected:
    Font() = default;

    [[nodiscard]] virtual Glyph makeGlyph(char32_t character) = 0;

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
