#pragma once

#include "engine/core/Color.h"
#include "engine/text/Font.h"

#include <map>
#include <memory>

namespace engine {

/// A font of ready-made pictures on one page. What it lacks is drawn from the fallback faces, in a matching look.
class BitmapFont final : public Font {
public:
    /// Null, logged, when the ".fnt" file or its page is missing or broken.
    [[nodiscard]] static std::shared_ptr<BitmapFont> shared(const std::string& file);
    static void purgeCache();

    [[nodiscard]] float kerning(char32_t first, char32_t second) const override;
    [[nodiscard]] float lineHeight() const override { return _lineHeight / _page->getScale(); }
    [[nodiscard]] float ascent() const override { return _base / _page->getScale(); }

private:
    /// In pixels, as are the font's own measures.
    struct Character {
        Rect region;
        Vec2 offset; ///< From the pen at the top of the line, downwards.
        float advance = 0;
    };
    struct FallbackLook {
        Color fill;
        Color outline = colors::black;
        float outlineWidth = 0;
    };

    bool load(const std::string& file);
    [[nodiscard]] Glyph makeGlyph(char32_t character) override;
    [[nodiscard]] Glyph makeFallbackGlyph(char32_t character) const;

    RefPtr<Texture> _page;
    float _size = 0;
    float _lineHeight = 0;
    float _base = 0;
    FallbackLook _fallback;
    std::unordered_map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace engine
