#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class CanvasTexture;

/// A sprite whose picture is made by drawing nodes into it. It starts transparent.
class RenderTexture final : public Sprite {
public:
    /// Null, logged, for an empty or an absurdly large size.
    [[nodiscard]] static RenderTexture* create(Size size);

    /// Adds the node and its descendants as they look now, placed as a child of this sprite would be.
    void render(Node* node);

private:
    RefPtr<CanvasTexture> _canvas;
};

} // namespace engine
