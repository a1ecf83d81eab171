/*
 * Breaks decoded text into lines of placed glyphs and adds up the size they take. The text is
 * cleaned first, then split at line feeds into paragraphs, and each paragraph is cut into lines
 * that fit the wrap width. The lines point at glyphs inside the font, so the font has to outlive
 * the layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

/// Controls, joiners, direction marks, variation selectors and skin tones: nothing to draw on their own.
bool isInvisible(char32_t c) {
    return (c < U' ' && c != U'\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || c >= 0xE0000;
}

bool allowsBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t firstIdeograph = 0x2E80;
    // Refusing a break before a space keeps spaces at the end of the line they follow: "a b" may
    // break before the b, but not after the a.
    return after != U' ' && (before == U' ' || before >= firstIdeograph || after >= firstIdeograph);
}

float advanceAt(std::u32string_view text, std::size_t index, Font& font) {
    // Kerning counts only towards a following character in the same view, so the last glyph of a
    // line has none.
    return font.glyph(text[index]).advance + (index + 1 < text.size() ? font.kerning(text[index], text[index + 1]) : 0);
}

/// How many characters go on the first line, with the spaces that follow it; at least one.
std::size_t fittingLength(std::u32string_view text, Font& font, float width) {
    // A box that was made as wide as its text must hold it despite rounding.
    constexpr float slack = 0.01F;
    float pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && allowsBreakBetween(text[i - 1], text[i]))
            lastBreak = i;
        // Spaces may run past the width, since addParagraph strips them from the line's end. A
        // word with no earlier break is cut right here, and the check on i guarantees progress
        // even when one glyph is too wide.
        if (i > 0 && text[i] != U' ' && pen + font.glyph(text[i]).advance > width + slack)
            return lastBreak > 0 ? lastBreak : i;
        pen += advanceAt(text, i, font);
    }
    return text.size();
}

TextLayout::Line setLine(std::u32string_view text, Font& font) {
    TextLayout::Line line;
    line.glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        line.glyphs.push_back({&font.glyph(text[i]), line.width});
        line.width += advanceAt(text, i, font);
    }
    return line;
}

void addParagraph(TextLayout& layout, std::u32string_view text, Font& font, float wrapWidth) {
    // Runs once even for an empty paragraph, so that a blank line gets its height.
    do {
        std::u32string_view line = text.substr(0, wrapWidth > 0 ? fittingLength(text, font, wrapWidth) : text.size());
        text.remove_prefix(line.size());
        // Stripped before measuring, so that trailing spaces don't push aligned text aside.
        // Without wrapping they stay and count.
        while (wrapWidth > 0 && line.ends_with(U' '))
            line.remove_suffix(1);
        layout.lines.push_back(setLine(line, font));
        layout.size.width = std::max(layout.size.width, layout.lines.back().width);
        layout.size.height += font.lineHeight();
    } while (!text.empty());
}

} // namespace

TextLayout TextLayout::of(std::string_view utf8, Font& font, float wrapWidth) {
    std::u32string text = utf8::decode(utf8);
    // Has to come before the erasing, which would drop tabs as control characters.
    std::ranges::replace(text, U'\t', U' ');
    std::erase_if(text, isInvisible);
    TextLayout layout;
    // The start may equal the size, so "a\n" gives two lines and an empty text gives one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(layout, std::u32string_view(text).substr(start, end - start), font, wrapWidth);
        start = end + 1;
    }
    return layout;
}

} // namespace engine
