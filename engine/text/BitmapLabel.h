#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Text in a font of ready-made pictures, described by a ".fnt" file. Lines are aligned left by default.
class BitmapLabel : public Label {
public:
    /// Null, logged, when the font is missing or broken.
    [[nodiscard]] static BitmapLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                                             TextAlignment alignment = TextAlignment::Left);

    /// False, logged, when the font is missing or broken; the label then keeps the one it has.
    bool setFontFile(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontFile() const { return _fontFile; }

private:
    std::string _fontFile;
};

} // namespace engine
