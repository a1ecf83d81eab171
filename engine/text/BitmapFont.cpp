/*
 * Reads a ".fnt" description with its page texture and makes glyphs from them, drawing characters
 * that the page lacks from a `Typeface`. `shared` returns a cached font or loads one; `load`
 * parses each line as a `Record` and fills the tables that `makeGlyph` and `kerning` consult
 * later. The tables hold pixels, which are divided by the page's scale on the way out. Measures
 * and glyphs need the page, so only a font whose `load` succeeded may be used.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

#include <charconv>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {

/// A line of a ".fnt" file: a kind, then `key=value` or `key="a value"` pairs.
class Record final {
public:
    // Keeps a view, so the line must outlive the record and whatever `text` returns.
    explicit Record(std::string_view line) : _line(line) {}

    [[nodiscard]] std::string_view kind() const { return _line.substr(0, _line.find(' ')); }

    [[nodiscard]] std::string_view text(const std::string& key) const {
        // The space and the equals sign make the whole key match: "x" finds neither "xoffset=" nor
        // the end of "max=".
        const std::string marker = ' ' + key + '=';
        const std::size_t found = _line.find(marker);
        if (found == std::string_view::npos)
            return {};
        const std::string_view rest = _line.substr(found + marker.size());
        // For `"a b.png"` the closing quote is at 8, so 7 characters are taken after the opening
        // one. Without a closing quote the rest of the line is taken.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    [[nodiscard]] float number(const std::string& key) const {
        const std::string_view digits = text(key);
        float value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return std::isfinite(value) ? value : 0;
    }

    [[nodiscard]] std::uint32_t code(const std::string& key, int base = 10, std::uint32_t fallback = 0) const {
        const std::string_view digits = text(key);
        // `from_chars` leaves `fallback` untouched when the key is missing or its text is not a
        // number in this base.
        std::from_chars(digits.data(), digits.data() + digits.size(), fallback, base);
        return fallback;
    }

private:
    std::string_view _line;
};

// Keyed by resolved path, so one name can stand for different fonts after the resource folder
// changes.
auto& cache() {
    static auto* fonts = new std::unordered_map<std::string, std::shared_ptr<BitmapFont>>();
    return *fonts;
}

GlyphImage tinted(GlyphImage glyph, Color color) {
    for (int y = 0; y < glyph.image.height(); ++y) {
        for (int x = 0; x < glyph.image.width(); ++x)
            glyph.image.at(x, y) = glyph.image.at(x, y) * color;
    }
    return glyph;
}

} // namespace

std::shared_ptr<BitmapFont> BitmapFont::shared(const std::string& file) {
    const std::string path = FileUtils::fullPath(file);
    if (const auto found = cache().find(path); found != cache().end())
        return found->second;
    auto font = std::make_shared<BitmapFont>();
    // A failed font is not cached, so the next call tries again.
    if (!font->load(file))
        return nullptr;
    return cache()[path] = std::move(font);
}

void BitmapFont::purgeCache() {
    // Fonts still held elsewhere live on through their shared pointers.
    cache().clear();
}

bool BitmapFont::load(const std::string& file) {
    const auto bytes = FileUtils::read(file);
    if (!bytes)
        return false;
    std::string pageName;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        const std::string_view kind = record.kind();
        if (kind == "info") {
            // The format allows a negative size; only its magnitude matters here.
            _size = std::abs(record.number("size"));
        } else if (kind == "common") {
            _lineHeight = record.number("lineHeight");
            _base = record.number("base");
        } else if (kind == "page") {
            // One page is kept; with several page lines the last one wins.
            pageName = record.text("file");
        } else if (kind == "char") {
            _characters[record.code("id")] = {
                {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                {record.number("xoffset"), record.number("yoffset")},
                record.number("xadvance")};
        } else if (kind == "kerning") {
            _kernings[{record.code("first"), record.code("second")}] = record.number("amount");
        } else if (kind == "fallback") {
            _fallback = {Color::fromHex(record.code("fill", 16, 0xFFFFFF)), Color::fromHex(record.code("outline", 16)),
                         record.number("width")};
        }
    }
    // The page is named relative to the ".fnt" file's own folder. A missing page line leaves the
    // name empty, which `pathInside` refuses.
    const auto pagePath =
        FileUtils::pathInside(std::filesystem::path(FileUtils::fullPath(file)).parent_path(), pageName);
    if (!pagePath || _lineHeight <= 0 || _characters.empty()) {
        logError("%s is not a bitmap font", file);
        return false;
    }
    _page = TextureCache::shared().addImage(*pagePath);
    return _page != nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    // A pair that is not listed needs no correction.
    return found == _kernings.end() ? 0 : found->second / _page->getScale();
}

Glyph BitmapFont::makeGlyph(char32_t character) {
    const auto found = _characters.find(character);
    if (found == _characters.end())
        return makeFallbackGlyph(character);
    const auto& [region, offset, advance] = found->second;
    const float toPoints = 1 / _page->getScale();
    // Turns an offset down from the line's top into a height above the baseline: base 30, offset 5
    // and height 20 put the bottom edge at 5. A height of 32 gives -7, below the baseline.
    const Rect place({offset.x, _base - offset.y - region.height}, region.size());
    // An empty region, as a space may have, gets no texture but still advances the pen.
    return {{region.isEmpty() ? nullptr : _page.get(), region, place * toPoints}, {}, advance * toPoints};
}

Glyph BitmapFont::makeFallbackGlyph(char32_t character) const {
    const auto [face, drawn] = Typeface::find(character, nullptr);
    if (!face)
        return {};
    // Falls back to the base when no size was given, and stays at 1 or more so that the face is
    // never asked for an empty size. Size 32 on a page of scale 2 makes 16 points per em.
    const float pixelsPerEm = std::max(_size > 0 ? _size : _base, 1.F);
    const float pointsPerEm = pixelsPerEm / _page->getScale();
    // Draws the fill with border 0 and the outline with its width as the border, each in its own
    // colour.
    const auto picture = [&, face = face, drawn = drawn](Color color, float border) {
        return GlyphAtlas::shared().add(tinted(face->rasterise(drawn, pixelsPerEm, border), color), pointsPerEm);
    };
    // A coloured face is multiplied by white to keep its own colours, and is flagged so that the
    // text's colour is not applied either.
    Glyph glyph{picture(face->isColored() ? colors::white : _fallback.fill, 0),
                {},
                face->advance(drawn) * pointsPerEm,
                face->isColored()};
    if (_fallback.outlineWidth > 0)
        glyph.outline = picture(_fallback.outline, _fallback.outlineWidth);
    return glyph;
}

} // namespace engine
