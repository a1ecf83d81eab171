#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Image;

/// A picture for the GPU. It goes there when it is first drawn, and again after the context was lost.
class Texture : public Ref {
public:
    ~Texture() override;
    /// Null, quietly, when the bytes are no image: only the caller knows where they came from.
    [[nodiscard]] static Texture* createFromBytes(std::string bytes);
    [[nodiscard]] static Texture* createFromImage(Image image);

    [[nodiscard]] Size getPixelSize() const { return _pixelSize; }
    /// In points.
    [[nodiscard]] Size getContentSize() const { return _pixelSize / _scale; }
    /// Pixels to a point: the content scale at the time when it was made.
    [[nodiscard]] float getScale() const { return _scale; }

    /// The GL name, with the picture brought up to date. May change what is bound.
    unsigned prepare();

protected:
    Texture(Size pixelSize, float scale) : _pixelSize(pixelSize), _scale(scale) {}

    /// Defines the picture of the texture `name`, which is bound, and leaves it bound.
    virtual void upload(unsigned name) = 0;
    void uploadPixels(const Image* image) const;
    void invalidate() { _upToDate = false; }

private:
    Size _pixelSize;
    float _scale;
    unsigned _name = 0;
    unsigned _contextGeneration = 0;
    bool _upToDate = false;
};

} // namespace engine
