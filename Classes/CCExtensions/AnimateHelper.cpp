/*
 * Turns numbered pictures, or the cells of one image, into an action that shows them in turn. The
 * variants with a pattern build a list of names, which is looked up in the frame cache; the
 * variant for one image cuts its frames itself. Both ways end in the same step, which adds the
 * delay, loops and restore setting.
 */
#include "CCExtensions/AnimateHelper.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <fmt/printf.h>

#include <algorithm>

using namespace engine;

namespace MobileGame {
namespace {

// Both ends are included: "p%d.png" from 2 to 4 gives three names. A last number below the first
// gives an empty list.
std::vector<std::string> numberedNames(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int index = first; index <= last; ++index)
        names.push_back(fmt::sprintf(pattern, index));
    return names;
}

Action play(std::vector<RefPtr<SpriteFrame>> frames, Playback playback) {
    return actions::animate({std::move(frames), playback.delay, playback.loops, playback.restore});
}

} // namespace

Action AnimateHelper::createAnimate(const std::string& file, int count, Size cell, Playback playback) {
    Texture* texture = TextureCache::shared().addImage(file);
    // An empty cell has to stop here, since the divisions below would divide by its size.
    if (!texture || cell.isEmpty())
        return {};
    const int columns = static_cast<int>(texture->getPixelSize().width / cell.width);
    const int rows = static_cast<int>(texture->getPixelSize().height / cell.height);
    const Size points = cell / texture->getScale();

    std::vector<RefPtr<SpriteFrame>> frames;
    // Cells are counted in pixels but cut in points. A 256 by 128 image with 64-pixel cells has 4
    // columns and 2 rows; at scale 2, index 5 is column 1 of row 1, a 32-point square at (32, 32).
    // A count above 8 stops at 8.
    for (int index = 0; index < std::min(count, columns * rows); ++index) {
        const Vec2 place(index % columns, index / columns);
        frames.emplace_back(
            SpriteFrame::create(texture, Rect({place.x * points.width, place.y * points.height}, points)));
    }
    return play(std::move(frames), playback);
}

Action AnimateHelper::createAnimateWithMultiFile(const std::string& pattern, int count, Playback playback) {
    return createAnimateWithMultiFile(pattern, 0, count, playback);
}

Action AnimateHelper::createAnimateWithMultiFile(const std::string& pattern, int after, int last, Playback playback) {
    return createAnimateWithFileList(numberedNames(pattern, after + 1, last), playback);
}

Action AnimateHelper::createReverseAnimateWithMultiFile(const std::string& pattern, int count, Playback playback) {
    std::vector<std::string> names = numberedNames(pattern, 1, count);
    std::ranges::reverse(names);
    return createAnimateWithFileList(names, playback);
}

Action AnimateHelper::createAnimateWithFileList(const std::vector<std::string>& names, Playback playback) {
    std::vector<RefPtr<SpriteFrame>> frames;
    frames.reserve(names.size());
    for (const std::string& name : names)
        frames.emplace_back(SpriteFrameCache::shared().getFrame(name));
    return play(std::move(frames), playback);
}

} // namespace MobileGame
