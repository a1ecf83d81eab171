#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture within a texture, whose transparent margins may have been trimmed away.
class SpriteFrame final : public Ref {
public:
    /// In pixels from the top left.
    struct Layout {
        bool operator==(const Layout&) const = default;

        Rect region;     ///< In the texture.
        Vec2 offset;     ///< Of the region in the untrimmed picture.
        Size sourceSize; ///< Of the untrimmed picture.
    };

    /// The whole texture, or a rectangle of it in points from its top left. Null for a null texture.
    [[nodiscard]] static SpriteFrame* create(Texture* texture);
    [[nodiscard]] static SpriteFrame* create(Texture* texture, const Rect& rect);
    [[nodiscard]] static SpriteFrame* create(Texture* texture, const Layout& layout, std::string name);
    /// The cached frame of that name, else the image file. Null, logged, when there is neither.
    [[nodiscard]] static SpriteFrame* named(const std::string& name);

    [[nodiscard]] Texture* getTexture() const { return _texture; }
    [[nodiscard]] const Layout& getLayout() const { return _layout; }
    /// Of the untrimmed picture, in points.
    [[nodiscard]] Size getSize() const { return _layout.sourceSize / _texture->getScale(); }
    /// The frame's or the file's; empty for one that was made from a texture.
    [[nodiscard]] const std::string& getName() const { return _name; }

private:
    SpriteFrame(Texture* texture, const Layout& layout, std::string name);

    RefPtr<Texture> _texture;
    Layout _layout;
    std::string _name;
};

} // namespace engine
