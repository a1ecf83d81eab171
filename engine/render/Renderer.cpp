/*
 * Turns quads in world points into clip-space vertices, sorted into batches by texture and clip. A
 * drawing runs from `begin` through changes of state and draws to `submit`. A grid of tiles
 * remembers the last batch over each part of the target, so that a quad can join an older batch
 * without slipping under something drawn before it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gpu.h"

namespace engine {
namespace {

constexpr Rect wholeTarget(-1, -1, 2, 2);

// Clip coordinates run from -1 to 1: of 128 tiles, 0 falls in tile 64, and 1 would give 128 but is
// held to 127.
int tileAt(float clipCoordinate, int tiles) {
    return std::clamp(static_cast<int>((clipCoordinate + 1) / 2 * static_cast<float>(tiles)), 0, tiles - 1);
}

} // namespace

void Renderer::begin(Size points, bool upsideDown) {
    const float up = upsideDown ? -1 : 1;
    // With 480 by 320 points, x from 0 to 480 becomes -1 to 1, and y from 0 to 320 becomes -1 to
    // 1, or 1 to -1 when upside down.
    _worldToClip = {{2 / points.width, 0}, {0, 2 * up / points.height}, {-1, -up}};
    _state = {_worldToClip, colors::white, colors::white, std::nullopt};
    // Lets go of the textures, but clearing the vertices keeps their memory for the next drawing.
    for (Batch& batch : _batches) {
        batch.texture = nullptr;
        batch.vertices.clear();
    }
    _batchCount = 0;
    _topBatch = {};
}

void Renderer::clipTo(const Rect& worldRect) {
    _state.clip =
        _state.clip.value_or(wholeTarget).intersection(worldRect.isEmpty() ? Rect() : _worldToClip.apply(worldRect));
}

void Renderer::drawQuad(Texture& texture, const Rect& place, const Rect& pixels, BlendMode blend) {
    if (_state.color.a == 0)
        return;
    const Transform& transform = _state.transform;
    const Rect whole = transform.apply(place);
    const Rect bounds = whole.intersection(_state.clip.value_or(wholeTarget));
    // One sum tests both far edges, as an infinity or NaN in either carries through to it.
    if (bounds.isEmpty() || !std::isfinite(whole.maxX() + whole.maxY()))
        return;

    // Premultiplying comes first because it needs the real alpha, which additive blending then
    // sets to 0.
    Color color = _state.color.premultiplied();
    if (blend == BlendMode::Additive)
        color.a = 0;
    const Size size = texture.getPixelSize();
    // Of a texture 64 pixels wide, x 16 and width 32 give 0.25 to 0.75. Places count upwards and
    // pixels downwards, so the lower corners below take `bottom`.
    const float left = pixels.x / size.width;
    const float right = pixels.maxX() / size.width;
    const float top = pixels.y / size.height;
    const float bottom = pixels.maxY() / size.height;
    auto& vertices = batchFor(texture, bounds).vertices;
    vertices.insert(vertices.end(), {{transform.apply(place.origin()), {left, bottom}, color},
                                     {transform.apply(Vec2(place.maxX(), place.y)), {right, bottom}, color},
                                     {transform.apply(Vec2(place.x, place.maxY())), {left, top}, color},
                                     {transform.apply(Vec2(place.maxX(), place.maxY())), {right, top}, color}});
}

void Renderer::fillRect(const Rect& place) {
    // One white pixel, made on first use, lets the state's colour through unchanged.
    if (!_white)
        _white = Texture::createFromImage(Image(1, 1, colors::white));
    drawQuad(*_white, place, {0, 0, 1, 1});
}

// Say A is in batch 0 and B in batch 1. Another quad of A away from B's tiles starts looking at 0
// and joins batch 0; on a tile of B it starts at 1, finds no match and opens batch 2. The result
// holds only until the next call, which may move the batches.
Renderer::Batch& Renderer::batchFor(Texture& texture, const Rect& bounds) {
    const int firstColumn = tileAt(bounds.x, gridColumns);
    const int columns = tileAt(bounds.maxX(), gridColumns) - firstColumn + 1;
    const int firstRow = tileAt(bounds.y, gridRows);
    const auto rows = std::span(_topBatch).subspan(firstRow, tileAt(bounds.maxY(), gridRows) - firstRow + 1);

    std::int16_t earliest = 0;
    for (const auto& row : rows) {
        for (const std::int16_t top : std::span(row).subspan(firstColumn, columns))
            earliest = std::max(earliest, top);
    }
    std::size_t index = earliest;
    while (index < _batchCount && (_batches[index].texture != &texture || _batches[index].clip != _state.clip))
        ++index;
    if (index == _batchCount) {
        // Compares the count before it grows: a batch left from an earlier drawing is reused, its
        // vertices already emptied by `begin`.
        if (_batchCount++ == _batches.size())
            _batches.emplace_back();
        _batches[index].texture = &texture;
        _batches[index].clip = _state.clip;
    }
    const auto mark = static_cast<std::int16_t>(std::min<std::size_t>(index, INT16_MAX));
    for (auto& row : rows)
        std::fill_n(row.begin() + firstColumn, columns, mark);
    return _batches[index];
}

void Renderer::drawQuad(Texture& texture, const Rect& place, const Rect& pixels, Color color) {
    // The other overload reads its colour from the state, so this one is lent to it and the node's
    // own put back.
    const Color own = std::exchange(_state.color, color);
    drawQuad(texture, place, pixels);
    _state.color = own;
}

int Renderer::submit(const Rect& viewport) const {
    // First, because preparing a canvas draws, which would upset the state of this drawing.
    for (const Batch& batch : batches())
        batch.texture->prepare();
    return gpu::draw(batches(), viewport);
}

} // namespace engine
