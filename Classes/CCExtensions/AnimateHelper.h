#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace MobileGame {

struct Playback final {
    float delay = 0.1F; ///< Seconds a frame.
    int loops = 1;
    bool restore = false; ///< Gives the sprite back the frame that it showed before.
};

/// Frame animations from the frame cache, or from the cells of one image. A pattern is a printf pattern for the
/// frame's number. Frames that cannot be found are skipped; without any, the result is the null action.
class AnimateHelper final {
public:
    AnimateHelper() = delete;

    /// The image's first `count` cells, row by row. The cell's size is in pixels.
    [[nodiscard]] static engine::Action createAnimate(const std::string& file, int count, engine::Size cell,
                                                      Playback playback = {});
    /// Frames 1 to `count`.
    [[nodiscard]] static engine::Action createAnimateWithMultiFile(const std::string& pattern, int count,
                                                                   Playback playback = {});
    /// Frames `after` + 1 to `last`.
    [[nodiscard]] static engine::Action createAnimateWithMultiFile(const std::string& pattern, int after, int last,
                                                                   Playback playback = {});
    /// Frames `count` down to 1.
    [[nodiscard]] static engine::Action createReverseAnimateWithMultiFile(const std::string& pattern, int count,
                                                                          Playback playback = {});
    [[nodiscard]] static engine::Action createAnimateWithFileList(const std::vector<std::string>& names,
                                                                  Playback playback = {});
};

} // namespace MobileGame
