#pragma once

#include "engine/render/PixelTexture.h"
#include "engine/text/Font.h"

namespace engine {

struct GlyphImage;

/// Packs the glyphs of all fonts onto shared pages, row by row. A full page lives on for as long as its glyphs do.
class GlyphAtlas final {
public:
    [[nodiscard]] static GlyphAtlas& shared();

    [[nodiscard]] GlyphPicture add(const GlyphImage& glyph, float pointsPerEm);
    void closePage() { _page = nullptr; }

private:
    GlyphAtlas() = default;

    void makeRoom(int width, int height);

    RefPtr<PixelTexture> _page;
    int _x = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

} // namespace engine
