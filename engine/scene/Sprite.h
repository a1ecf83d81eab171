#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture. Anchored at its centre, and as large as the picture.
class Sprite : public Node {
public:
    Sprite();
    /// Shows nothing until it is given a frame.
    [[nodiscard]] static Sprite* create() { return make<Sprite>(); }
    /// From the cached frame of that name, else from the image file. Null, logged, when there is neither.
    [[nodiscard]] static Sprite* create(const std::string& name);
    /// The same, but a missing picture gives an empty sprite: for callers that carry on regardless.
    [[nodiscard]] static Sprite* createOrEmpty(const std::string& name);
    [[nodiscard]] static Sprite* createWithFrame(SpriteFrame* frame);
    [[nodiscard]] static Sprite* createWithTexture(Texture* texture);

    /// These three log a missing picture, leave the sprite as it was and give false.
    bool setImage(const std::string& name);
    virtual bool setSpriteFrame(SpriteFrame* frame);
    /// Shows the whole texture.
    bool setTexture(Texture* texture);
    /// Shows a part of the present texture, in points from its top left.
    void setTextureRect(const Rect& rect);
    void clearSpriteFrame() { _frame = nullptr; }
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return _frame; }
    [[nodiscard]] Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }

    void setFlipX(bool flip) { _flipX = flip; }
    void setFlipY(bool flip) { _flipY = flip; }
    [[nodiscard]] bool isFlipX() const { return _flipX; }
    [[nodiscard]] bool isFlipY() const { return _flipY; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    [[nodiscard]] BlendMode getBlendMode() const { return _blendMode; }

    void draw(Renderer& renderer) override;

protected:
    /// Draws a part of the texture, mirrored within `extent` when the sprite is flipped.
    void drawPart(Renderer& renderer, Rect place, const Rect& pixels, Size extent) const;

private:
    RefPtr<SpriteFrame> _frame;
    BlendMode _blendMode = BlendMode::Normal;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
