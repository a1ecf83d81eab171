/*
 * Replays the whole recording into a temporary framebuffer on each upload, so edits only add to
 * the recording and mark the texture as outdated.
 */
#include "engine/render/CanvasTexture.h"

#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

namespace engine {

CanvasTexture::CanvasTexture(Size pixelSize, float scale) : Texture(pixelSize, scale) {
    _recording.begin(getContentSize(), true);
}

Renderer& CanvasTexture::edit() {
    invalidate();
    return _recording;
}

void CanvasTexture::upload(unsigned name) {
    uploadPixels(nullptr);
    GLint outer = 0;
    // An upload may happen while another target is being drawn, so its framebuffer is put back
    // afterwards.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    gpu::clear(colors::clear);
    _recording.submit({{}, getPixelSize()});
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    glDeleteFramebuffers(1, &framebuffer);
    // The replay binds the textures it draws with, so this one is bound again.
    glBindTexture(GL_TEXTURE_2D, name);
}

} // namespace engine
