/*
 * Measures what a frame costs the engine, once without drawing and once as a finished picture.
 * Both benchmarks animate the same crowded scene. The first updates it and collects its batches,
 * with a limit in milliseconds; the second draws it offscreen and compares the time with a minimal
 * GL loop over the same kind of vertices, so its limit is a ratio that depends less on the
 * machine. The bare loop has to be built after the engine has drawn a frame, as it borrows that
 * frame's GL state.
 */
#include "bench/Figures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "tests/support/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int frameWidth = 1136;
constexpr int frameHeight = 768;
constexpr float frameTime = 1.F / 30;

/// 400 sprites from two sheets and 150 labels of both kinds, interleaved cell by cell as on a bingo card.
class BusyScene final {
public:
    BusyScene() {
        FileUtils::setResourceRoot(MERROWDALE_RESOURCES);
        FileUtils::setResourceFolder("asset/HD");
        director.setFrameSize({frameWidth, frameHeight});
        // 568 x 384 points at a scale of 2 fill the frame of 1136 x 768 pixels exactly.
        director.setDesignResolution({568, 384});
        director.setContentScaleFactor(2);
        for (const char* sheet : {"common.plist", "icon.plist"})
            SpriteFrameCache::shared().addSheet(sheet);
        Scene* scene = Scene::create();
        for (int index = 0; index < 200; ++index)
            scene->addChild(makeCell(index));
        director.runScene(scene);
        director.update(0);
    }
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;
    // The director is shared, so only one BusyScene may live at a time, and each shuts it down for
    // the next benchmark.
    ~BusyScene() { director.shutDown(); }

    void batchInto(Renderer& renderer) const {
        renderer.begin(director.getWinSize());
        director.getRunningScene()->visit(renderer);
    }

    Director& director = Director::shared();

private:
    static Node* makeCell(int index) {
        using namespace actions;
        constexpr int columns = 20;
        Node* cell = Node::create();
        // Twenty cells to a row: index 45 is column 5 of row 2, at x = 18 + 5 * 28 = 158 and y =
        // 20 + 2 * 38 = 96. The last cell, 199, lands at 550, 362, still within the 568 x 384
        // points.
        cell->setPosition(Vec2(18 + index % columns * 28, 20 + index / columns * 38));
        cell->setScale(0.62F);
        cell->addChild(Sprite::create("tile.png"));
        Sprite* icon = Sprite::create("coin.png");
        icon->runAction(repeatForever(sequence(scaleTo(0.4F, 0.8F), scaleTo(0.4F, 1))));
        cell->addChild(icon);
        const std::string number = std::to_string(index % 75 + 1);
        // The first 75 cells get a bitmap label, the next 75 a TrueType one and the last 50 none,
        // which makes the 150 labels.
        if (index < 75)
            cell->addChild(BitmapLabel::create(number, "ag_book_32_o2_blue.fnt"));
        else if (index < 150)
            cell->addChild(TrueTypeLabel::create(number, "Fonts/default.ttf", 16));
        return cell;
    }
};

/// The least that GL can be asked to do for the same picture: buffers that never change, one call for each texture.
/// It uses the shader, blending and textures that the engine's last frame left behind.
class BareLoop final {
public:
    explicit BareLoop(const Renderer& renderer) {
        std::vector<Renderer::Vertex> vertices;
        std::vector<GLushort> indices;
        for (const Renderer::Batch& batch : renderer.batches()) {
            // Taken before the batch's indices are added, so the current size is where they will
            // begin. Four vertices make six indices: 8 vertices give a count of 12.
            _calls.push_back({batch.texture->prepare(), indices.size(), batch.vertices.size() / 4 * 6});
            for (std::size_t quad = 0; quad < batch.vertices.size(); quad += 4) {
                // Corners 1 and 2 are shared by the quad's two triangles. Adding vertices.size()
                // moves a batch behind those before it, so its own vertices may only be appended
                // after this loop: with 8 vertices stored, the next quad is 8, 9, 10, 10, 9, 11.
                // Sixteen-bit indices reach 65536 vertices in all.
                for (const int corner : {0, 1, 2, 2, 1, 3})
                    indices.push_back(static_cast<GLushort>(vertices.size() + quad + corner));
            }
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
        glGenBuffers(_buffers.size(), _buffers.data());
        bind(_buffers);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(as_bytes(std::span(vertices))), vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(as_bytes(std::span(indices))), indices.data(), GL_STATIC_DRAW);
        // Buffer bindings are global GL state, so none is left for the engine's next frame to
        // inherit.
        bind({});
    }

    void draw() const {
        using Vertex = Renderer::Vertex;
        bind(_buffers);
        glClear(GL_COLOR_BUFFER_BIT);
        // The slots 0, 1 and 2 have to match the inputs of the shader that the engine left in use.
        // GL_TRUE scales the colour bytes to between 0 and 1, so 255 arrives as 1.0.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
        for (const auto& [texture, first, count] : _calls) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                           offset(first * sizeof(GLushort)));
        }
        bind({});
    }

private:
    struct Call {
        GLuint texture;
        std::size_t first;
        std::size_t count;
    };

    // With a buffer bound, GL reads its pointer argument as a byte offset into that buffer: index
    // 12 is passed as 24.
    static const void* offset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

    static void bind(const std::array<GLuint, 2>& buffers) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    }

    std::array<GLuint, 2> _buffers{};
    std::vector<Call> _calls;
};

void updateAndBatch(benchmark::State& state) {
    const BusyScene scene;
    Renderer renderer;
    bench::Samples frames;
    for ([[maybe_unused]] const auto iteration : state) {
        frames.measure([&] {
            scene.director.update(frameTime);
            scene.batchInto(renderer);
        });
    }
    bench::reportAtMost("400 sprites, 150 labels: engine time a frame", frames.medianMilliseconds(), 1, "ms");
}
BENCHMARK(updateAndBatch)->Unit(benchmark::kMillisecond);

void wholeFrameAgainstBareLoop(benchmark::State& state) {
    // Declared first and so destroyed last: the scene shuts the director down while the context
    // still exists.
    const OffscreenContext context(frameWidth, frameHeight);
    const BusyScene scene;
    // Halfway through the pulse, so that the still picture has as many pixels as the moving one on average.
    scene.director.update(0.2F);
    scene.director.draw();
    Renderer renderer;
    scene.batchInto(renderer);
    const BareLoop bareLoop(renderer);

    // In turns, so that both suffer alike from whatever else the machine does.
    bench::Samples engineFrames;
    bench::Samples bareFrames;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        engineFrames.measure([&] {
            scene.director.update(frameTime);
            scene.director.draw();
            // GL may only queue the drawing; waiting for it to finish puts its cost inside the
            // sample.
            glFinish();
        });
        bareFrames.measure([&] {
            bareLoop.draw();
            glFinish();
        });
        drawCalls = std::max(drawCalls, scene.director.getDrawCallCount());
    }
    state.counters["engine_ms"] = engineFrames.medianMilliseconds();
    state.counters["bare_ms"] = bareFrames.medianMilliseconds();
    bench::reportAtMost("400 sprites, 150 labels: draw calls", drawCalls, 20, "calls");
    bench::reportAtMost("400 sprites, 150 labels: whole frame against a bare GL loop",
                        engineFrames.medianMilliseconds() / bareFrames.medianMilliseconds(), 1.3, "times");
}
BENCHMARK(wholeFrameAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(240);

} // namespace
