#pragma once

#include "engine/text/Label.h"

namespace engine {

class Typeface;

/// Text in an outline font, sharp at any window size. White until it is given a colour.
class TrueTypeLabel : public Label {
public:
    /// The font is a file, or the name of one in "Fonts/"; any other name quietly gives "Fonts/default.ttf".
    /// Null, logged, when the file is broken. The size is in points.
    [[nodiscard]] static TrueTypeLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                               Size box = {}, TextAlignment alignment = TextAlignment::Center,
                                               VerticalAlignment verticalAlignment = VerticalAlignment::Top);

    /// False, logged, when the file is broken; the label then keeps the font it has.
    bool setFontName(const std::string& fontName);
    [[nodiscard]] const std::string& getFontName() const { return _fontName; }
    void setFontSize(float fontSize);
    [[nodiscard]] float getFontSize() const { return _fontSize; }
    /// A line of that many points around the glyphs, which does not change the label's size; 0 for none.
    void setOutline(float width, Color color);

    void draw(Renderer& renderer) override;

private:
    void updateFont();

    Typeface* _face = nullptr;
    std::string _fontName;
    float _fontSize = 12;
    float _outlineWidth = 0;
    Color _outlineColor = colors::black;
    float _pixelsPerPoint = 0;
};

} // namespace engine
