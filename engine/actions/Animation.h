#pragma once

#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// Frames for `actions::animate` to show on a sprite, one after another.
struct Animation {
    std::vector<RefPtr<SpriteFrame>> frames;
    float frameDelay = 0.1F;
    int loops = 1;
    bool restoresFrame = false; ///< At the end the sprite gets back the frame that it showed before.
};

} // namespace engine
