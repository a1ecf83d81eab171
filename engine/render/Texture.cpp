/*
 * Holds the two kinds of texture made here, from encoded bytes and from pixels, and brings them to
 * the GPU when `prepare` is called. Each texture remembers the context generation its GL name
 * belongs to. When that has changed, `prepare` makes a new name and uploads again, without the
 * owner having to know.
 */
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/render/Gpu.h"
#include "engine/render/PixelTexture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Once it is uploaded it keeps only the file's bytes, which are far smaller than the pixels.
class EncodedTexture final : public Texture {
public:
    EncodedTexture(std::string bytes, Image image, float scale)
        : Texture({image.width(), image.height()}, scale), _bytes(std::move(bytes)), _image(std::move(image)) {}

private:
    void upload(unsigned /*name*/) override {
        // The first upload uses the image decoded at creation; later ones, after a lost context,
        // decode the bytes again.
        if (!_image)
            _image = Image::decode(_bytes);
        uploadPixels(_image ? &*_image : nullptr);
        _image.reset();
    }

    std::string _bytes;
    std::optional<Image> _image;
};

Texture* pooled(Texture* texture) {
    autorelease(texture);
    return texture;
}

} // namespace

Texture::~Texture() {
    // In a newer context the same number may name another texture, which must not be deleted. Name
    // 0, of a texture never prepared, is ignored by GL.
    if (_contextGeneration == gpu::contextGeneration())
        glDeleteTextures(1, &_name);
}

Texture* Texture::createFromBytes(std::string bytes) {
    auto image = Image::decode(bytes);
    if (!image)
        return nullptr;
    return pooled(new EncodedTexture(std::move(bytes), std::move(*image), Director::shared().getContentScaleFactor()));
}

Texture* Texture::createFromImage(Image image) {
    return pooled(new PixelTexture(std::move(image), Director::shared().getContentScaleFactor()));
}

unsigned Texture::prepare() {
    if (std::exchange(_contextGeneration, gpu::contextGeneration()) != gpu::contextGeneration()) {
        glGenTextures(1, &_name);
        _upToDate = false;
    }
    // Set before the upload, so an `invalidate` during it still counts.
    if (std::exchange(_upToDate, true))
        return _name;
    glBindTexture(GL_TEXTURE_2D, _name);
    upload(_name);
    const bool mipmapped = gpu::hasMipmapsOfAnySize();
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default filter expects mipmaps, and a texture without them would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // OpenGL ES 2.0 also demands clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return _name;
}

void Texture::uploadPixels(const Image* image) const {
    // A null pointer reserves the storage but leaves its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(_pixelSize.width),
                 static_cast<GLsizei>(_pixelSize.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image ? image->pixels().data() : nullptr);
}

} // namespace engine
