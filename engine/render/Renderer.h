#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Collects what nodes draw into few batches, without touching GL until `submit`.
/// A quad joins an earlier batch of its texture whenever nothing that was drawn since lies under it.
class Renderer final {
public:
    struct Vertex {
        Vec2 position; ///< In clip space.
        Vec2 uv;
        Color color; ///< Premultiplied; an alpha of 0 adds light.
    };
    struct Batch {
        RefPtr<Texture> texture;
        std::optional<Rect> clip;     ///< In clip space.
        std::vector<Vertex> vertices; ///< Four to a quad: bottom left, bottom right, top left, top right.
    };
    /// What a node's ancestors have settled for it.
    struct State {
        Transform transform; ///< To clip space.
        Color inheritedColor;
        Color color;
        std::optional<Rect> clip; ///< In clip space.
    };

    /// Starts again, on a target that shows that many points. A texture is upside down: its top row comes first.
    void begin(Size points, bool upsideDown = false);
    [[nodiscard]] State& state() { return _state; }
    /// Narrows the clip; restore the state to widen it again.
    void clipTo(const Rect& worldRect);

    /// Draws `pixels` of the texture, counted from its top left, at `place` in the present space and colour.
    void drawQuad(Texture& texture, const Rect& place, const Rect& pixels, BlendMode blend = BlendMode::Normal);
    /// In another colour than the present one.
    void drawQuad(Texture& texture, const Rect& place, const Rect& pixels, Color color);
    void fillRect(const Rect& place);

    [[nodiscard]] std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
    /// Rasterises into that rectangle of the bound framebuffer, and gives the number of draw calls.
    int submit(const Rect& viewport) const;

private:
    static constexpr int gridColumns = 128;
    static constexpr int gridRows = 64;

    Batch& batchFor(Texture& texture, const Rect& bounds);

    Transform _worldToClip;
    State _state;
    RefPtr<Texture> _white;
    std::vector<Batch> _batches; ///< Those beyond the count are kept for their memory.
    std::size_t _batchCount = 0;
    /// For each tile of the target, the last batch that draws on it.
    std::array<std::array<std::int16_t, gridColumns>, gridRows> _topBatch{};
};

} // namespace engine
