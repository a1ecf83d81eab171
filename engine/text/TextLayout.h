#pragma once

#include "engine/text/Font.h"

#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines. Measures are in points.
struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        float x = 0; ///< Of the pen, from the start of the line.
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };

    /// Lines break after spaces and between ideographs, and inside a word only when it is wider than a whole line.
    /// A wrap width of 0 breaks at line feeds alone.
    [[nodiscard]] static TextLayout of(std::string_view utf8, Font& font, float wrapWidth);

    std::vector<Line> lines;
    Size size;
};

} // namespace engine
