#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A texture that remembers what was drawn into it instead of its pixels, and so can draw it again in a new context.
class CanvasTexture final : public Texture {
public:
    CanvasTexture(Size pixelSize, float scale);

    /// What is drawn with this is added to the picture.
    [[nodiscard]] Renderer& edit();

private:
    void upload(unsigned name) override;

    Renderer _recording;
};

} // namespace engine
