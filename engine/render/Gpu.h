#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

/// What the engine keeps in the GL context, which is the platform's to create.
namespace engine::gpu {

/// Changes with the context: a GL name from another generation means nothing.
[[nodiscard]] unsigned contextGeneration();
/// After the context was lost.
void forgetContext();
/// While the context is still current.
void releaseContext();

/// Plain OpenGL ES 2.0 has mipmaps only for sides that are powers of two.
[[nodiscard]] bool hasMipmapsOfAnySize();

/// Clears all of the bound framebuffer.
void clear(Color color);
/// The batches' textures must be prepared. Gives the number of draw calls.
int draw(std::span<const Renderer::Batch> batches, const Rect& viewport);
[[nodiscard]] Image readFrame(Size pixels);

} // namespace engine::gpu
