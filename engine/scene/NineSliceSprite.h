#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// The widths of a picture's borders, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture that stretches to its content size in the middle while its corners keep their shape.
class NineSliceSprite : public Sprite {
public:
    [[nodiscard]] static NineSliceSprite* create() { return make<NineSliceSprite>(); }
    /// From the cached frame of that name, else from the image file. Null, logged, when there is neither.
    [[nodiscard]] static NineSliceSprite* create(const std::string& name);
    [[nodiscard]] static NineSliceSprite* createWithFrame(SpriteFrame* frame);

    /// The size follows the picture only until one is set.
    bool setSpriteFrame(SpriteFrame* frame) override;
    void setContentSize(Size size) override;
    [[nodiscard]] Size getOriginalSize() const;
    /// A third of the picture each by default. Borders that do not fit into the size are squeezed.
    void setInsets(Insets insets) { _insets = insets; }

    void draw(Renderer& renderer) override;

private:
    std::optional<Insets> _insets;
    bool _hasOwnSize = false;
};

} // namespace engine
