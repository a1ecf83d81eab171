#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, with premultiplied alpha, top row first.
class Image final {
public:
    static constexpr int maxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = colors::clear);
    /// The format is told from the bytes. Nothing when they are no image.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Color& at(int x, int y) { return _pixels[indexOf(x, y)]; }
    [[nodiscard]] Color at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    [[nodiscard]] std::span<const Color> pixels() const { return _pixels; }

    void flipVertically();
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

} // namespace engine
