/*
 * Builds frame animations for a range of picture numbers in which both ends are included. One way
 * takes every picture by its own name; the other loads a sprite sheet and leaves the work to
 * AnimateHelper, which looks in the frame cache.
 */
#include "CCExtensions/CAnimationUtil.h"

#include "CCExtensions/AnimateHelper.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

#include <fmt/printf.h>

namespace KTTemplate::utils {

engine::Action CAnimationUtil::CreateAnimateWithMultiFile(const std::string& pattern, int first, int last, float delay,
                                                          int loops, bool restore) {
    engine::Animation animation{{}, delay, loops, restore};
    for (int index = first; index <= last; ++index)
        animation.frames.emplace_back(engine::SpriteFrame::named(fmt::sprintf(pattern, index)));
    return engine::actions::animate(std::move(animation));
}

engine::Action CAnimationUtil::CreateAnimateWithPlist(const std::string& sheet, const std::string& pattern, int first,
                                                      int last, float delay, int loops, bool restore) {
    // The sheet must be loaded before the next call, which looks its frames up by name at once.
    // That call leaves out its lower bound, hence the minus one: 3 to 5 is passed as after 2 up to
    // 5.
    engine::SpriteFrameCache::shared().addSheet(sheet);
    return MobileGame::AnimateHelper::createAnimateWithMultiFile(pattern, first - 1, last, {delay, loops, restore});
}

} // namespace KTTemplate::utils
