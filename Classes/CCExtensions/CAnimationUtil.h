#pragma once

#include "engine/actions/Action.h"

#include <string>

namespace KTTemplate::utils {

/// Frame animations from numbered pictures. The pattern is a printf pattern for the number, as "spin_%02d.png".
/// Pictures that cannot be found are skipped; without any, the result is the null action. With `restore`, the
/// sprite gets back the frame that it showed before.
class CAnimationUtil final {
public:
    CAnimationUtil() = delete;

    /// From image files.
    [[nodiscard]] static engine::Action CreateAnimateWithMultiFile(const std::string& pattern, int first, int last,
                                                                   float delay, int loops = 1, bool restore = false);
    /// From the frames of a sprite sheet, which is loaded first.
    [[nodiscard]] static engine::Action CreateAnimateWithPlist(const std::string& sheet, const std::string& pattern,
                                                               int first, int last, float delay, int loops = 1,
                                                               bool restore = false);
};

} // namespace KTTemplate::utils
