/*
 * Draws batches of textured quads through OpenGL ES 2 with a single shader program, which is built
 * at the first draw in a context. Each batch sets its clip and texture and is then split into
 * calls that 16-bit indices can address. The program and the generation number are plain globals,
 * so these functions belong on the thread that owns the context. Losing or releasing the context
 * raises the generation and forgets the program, and the next draw builds it anew.
 */
#include "engine/render/Gpu.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine::gpu {
namespace {

// The numbers are the attribute slots that buildProgram binds and drawQuads fills.
enum Attribute : GLuint { Position, Uv, Tint };

// Positions pass through unchanged, so vertices must already be in clip space, from -1 to 1.
constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
varying vec2 fragmentUv;
varying vec4 fragmentTint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    fragmentUv = uv;
    fragmentTint = tint;
})";

// Half precision cannot address the pixels of a large sheet. The bias keeps slightly reduced pictures crisp.
constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 fragmentUv;
varying vec4 fragmentTint;
void main() {
    gl_FragColor = texture2D(picture, fragmentUv, -0.5) * fragmentTint;
})";

/// As many as 16-bit indices reach.
constexpr std::size_t maxQuadsPerCall = 16384;

unsigned generation = 1;
GLuint program = 0;

void attachShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached and goes with the program.
    glDeleteShader(shader);
}

void buildProgram() {
    program = glCreateProgram();
    attachShader(GL_VERTEX_SHADER, vertexShader);
    attachShader(GL_FRAGMENT_SHADER, fragmentShader);
    // Bindings take effect at linking, so they must come before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError("cannot build the shader program: %s", reason.data());
    }
}

// Corners 1 and 2 are shared by both triangles, so quad 1 gives 4, 5, 6, 6, 5, 7. The last quad
// ends at 16383 * 4 + 3 = 65535, the largest 16-bit index. The list is built once and is ordinary
// memory, so it survives a lost context.
const GLushort* quadIndices() {
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> result;
        for (std::size_t quad = 0; quad < maxQuadsPerCall; ++quad) {
            for (const int corner : {0, 1, 2, 2, 1, 3})
                result.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        return result;
    }();
    return indices.data();
}

void setClip(const std::optional<Rect>& clip, const Rect& viewport) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Clips use the same -1 to 1 space as the vertices. In a viewport 800 wide that starts at 0, a
    // clip from -0.5 to 0.5 covers pixels 200 to 600.
    const Transform toPixels{{viewport.width / 2, 0}, {0, viewport.height / 2}, viewport.center()};
    const Rect box = toPixels.apply(*clip);
    const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so clips that share an edge leave no gap between them.
    glScissor(whole(box.x), whole(box.y), whole(box.maxX()) - whole(box.x), whole(box.maxY()) - whole(box.y));
}

void drawQuads(const Renderer::Vertex* first, std::size_t quads) {
    constexpr GLsizei stride = sizeof(Renderer::Vertex);
    // The pointers start at this group's first vertex, which is why the same indices from 0 serve
    // each group.
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, &first->position);
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, &first->uv);
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first->color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, quadIndices());
}

} // namespace

unsigned contextGeneration() {
    return generation;
}

// Makes no GL calls, since the names have died with the context; releaseContext is for one that is
// still current.
void forgetContext() {
    ++generation;
    program = 0;
}

void releaseContext() {
    if (program != 0)
        glDeleteProgram(program);
    forgetContext();
}

bool hasMipmapsOfAnySize() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

void clear(Color color) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    // glClear obeys the scissor, so a clip left by the last batch would limit it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

int draw(std::span<const Renderer::Batch> batches, const Rect& viewport) {
    if (program == 0)
        buildProgram();
    glUseProgram(program);
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha. A source with alpha 0 is simply added to
    // what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {Position, Uv, Tint})
        glEnableVertexAttribArray(attribute);

    int calls = 0;
    for (const Renderer::Batch& batch : batches) {
        setClip(batch.clip, viewport);
        glBindTexture(GL_TEXTURE_2D, batch.texture->prepare());
        const std::size_t quads = batch.vertices.size() / 4;
        // 40000 quads take three calls, of 16384, 16384 and 7232; an empty batch takes none.
        for (std::size_t done = 0; done < quads; done += maxQuadsPerCall, ++calls)
            drawQuads(&batch.vertices[done * 4], std::min(quads - done, maxQuadsPerCall));
    }
    return calls;
}

Image readFrame(Size pixels) {
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    // GL gives the bottom row first.
    image.flipVertically();
    return image;
}

} // namespace engine::gpu
