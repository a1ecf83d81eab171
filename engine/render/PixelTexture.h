#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that keeps its pixels in memory, where they can be changed.
class PixelTexture final : public Texture {
public:
    PixelTexture(Image image, float scale)
        : Texture({image.width(), image.height()}, scale), _image(std::move(image)) {}

    [[nodiscard]] Image& edit() {
        invalidate();
        return _image;
    }

private:
    void upload(unsigned /*name*/) override { uploadPixels(&_image); }

    Image _image;
};

} // namespace engine
