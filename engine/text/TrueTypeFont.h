/*
 * Declares a font that is identified by its style: shared hands out one instance per style, and
 * the overrides scale the face's em measures by the size.
 */
#pragma once

#include "engine/text/Font.h"

#include <memory>

namespace engine {

class Typeface;

/// A typeface rasterised on demand, with the fallback faces for what it lacks.
class TrueTypeFont final : public Font {
public:
    struct Style {
        // Lets a style be a map key; a difference in any member means another font.
        auto operator<=>(const Style&) const = default;

        Typeface* face = nullptr;
        float size = 0;
        float outlineWidth = 0;
        // Affects only how finely glyphs are rasterised, not the measures.
        float pixelsPerPoint = 1;
    };

    explicit TrueTypeFont(const Style& style) : _style(style) {}
    [[nodiscard]] static std::shared_ptr<TrueTypeFont> shared(const Style& style);
    static void purgeCache();

    [[nodiscard]] float kerning(char32_t first, char32_t second) const override;
    [[nodiscard]] float lineHeight() const override;
    [[nodiscard]] float ascent() const override;

private:
    [[nodiscard]] Glyph makeGlyph(char32_t character) override;

    Style _style;
};

} // namespace engine
