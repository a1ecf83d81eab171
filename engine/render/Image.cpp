/*
 * Turns encoded image bytes into premultiplied pixels, and writes such pixels out again as PNG.
 * Decoding passes through two SDL surfaces, the second of them in a fixed byte order, so that its
 * rows can be read as `Color` values. Saving works on a straightened copy and leaves the image as
 * it was.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Color straightened(Color color) {
    // Nothing can be won back from alpha 0, and dividing by it would crash.
    if (color.a == 0)
        return color;
    // Rounds down: 64 at alpha 128 gives 64 * 255 / 128 = 127. The cap is for a channel above its
    // alpha, which would not fit a byte.
    const auto undo = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {undo(color.r), undo(color.g), undo(color.b), color.a};
}

} // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX)
        return std::nullopt;
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded || std::min(decoded->w, decoded->h) < 1 || std::max(decoded->w, decoded->h) > maxSide)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image._height; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const auto* row = static_cast<const Color*>(rgba->pixels) + y * (rgba->pitch / sizeof(Color));
        std::transform(row, row + image._width, &image.at(0, y),
                       [](Color color) { return color.a == 255 ? color : color.premultiplied(); });
    }
    return image;
}

void Image::flipVertically() {
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + _width, &at(0, _height - 1 - y));
}

bool Image::savePng(const std::string& path) const {
    std::vector<Color> straight(_pixels.size());
    std::ranges::transform(_pixels, straight.begin(), straightened);
    // The surface borrows the memory of `straight`, which is declared first and so outlives it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    logError("cannot write %s: %s", path, SDL_GetError());
    return false;
}

} // namespace engine
