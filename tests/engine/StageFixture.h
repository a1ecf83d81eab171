/*
 * Runs the shared director with an empty scene for the length of one test. Construction sets the
 * sizes before the scene runs, and destruction shuts the director down, so the next test starts
 * from a fresh stage. Tests add nodes to the scene and advance time by hand.
 */
#pragma once

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "tests/engine/FilesFixture.h"

/// A running, empty scene of 100 x 50 points.
class StageFixture : public FilesFixture {
protected:
    static constexpr float frameTime = 1.F / 30;

    StageFixture() {
        director.setFrameSize({100, 50});
        director.setDesignResolution({100, 50});
        director.setContentScaleFactor(1);
        scene = engine::Scene::create();
        director.runScene(scene);
        // An update of no time gives the director a turn with the scene without advancing any
        // animation.
        director.update(0);
    }

    ~StageFixture() override { director.shutDown(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            director.update(frameTime);
    }

    template <class T>
    T* add(T* node, engine::Vec2 position = {}, engine::Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    void writeImage(const std::string& name, const engine::Image& image) const {
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(image.savePng(folder + name));
    }

    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = nullptr;
};
