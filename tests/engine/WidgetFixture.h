/*
 * Enlarges the base fixture's running stage and fills the sprite frame cache, so widgets find
 * their pictures by name without image files. The static helpers send touches straight to the
 * shared dispatcher, and the default finger 0 ties the phases of one gesture together.
 */
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/StageFixture.h"

/// A stage as large as the game's, a finger, and plain pictures of 40 by 20 points.
class WidgetFixture : public StageFixture {
protected:
    WidgetFixture() {
        using namespace engine;
        director.setFrameSize({568, 384});
        director.setDesignResolution({568, 384});
        for (const char* name : {"ok.png", "ok_press.png", "dim.png", "plain.png"})
            SpriteFrameCache::shared().addFrame(
                name, SpriteFrame::create(Texture::createFromImage(Image(40, 20, colors::white))));
    }

    // Returns the cached object, so tests can compare a widget's picture by pointer.
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::shared().getFrame(name);
    }

    static void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0) {
        engine::TouchDispatcher::shared().dispatch(phase, finger, point);
    }

    static void tap(engine::Vec2 point, int finger = 0) {
        touch(engine::TouchPhase::Began, point, finger);
        touch(engine::TouchPhase::Ended, point, finger);
    }

    // Moves in a single jump, with no points in between.
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        touch(engine::TouchPhase::Began, from);
        touch(engine::TouchPhase::Moved, to);
        touch(engine::TouchPhase::Ended, to);
    }
};
