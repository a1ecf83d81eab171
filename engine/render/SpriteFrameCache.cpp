/*
 * Reads sprite sheets into layouts and makes named frames of them that share the sheet's texture.
 * `addSheet` gets the layouts from `read` and the texture from the texture cache, then fills in
 * the frames that are missing or differ. Parsed sheets are kept by full path apart from the
 * frames, so removing frames does not forget the sheet. Frames that are removed or replaced go to
 * the autorelease pool.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/PropertyList.h"

#include <filesystem>
#include <unordered_set>

namespace engine {
namespace {

SpriteFrame::Layout layoutOf(const Value& frame) {
    const Rect region(frame["x"].asInt(), frame["y"].asInt(), frame["width"].asInt(), frame["height"].asInt());
    // A frame without a source size counts as untrimmed and takes the size of its region.
    return {region,
            {frame["offsetX"].asInt(), frame["offsetY"].asInt()},
            {frame["sourceWidth"].asFloat(region.width), frame["sourceHeight"].asFloat(region.height)}};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto* instance = new SpriteFrameCache();
    return *instance;
}

const SpriteFrameCache::Sheet* SpriteFrameCache::read(const std::string& file) {
    const std::string path = FileUtils::fullPath(file);
    // Taken before the file is read: if the file changes meanwhile, the older stamp no longer
    // matches and the next call reads it again.
    const FileStamp stamp = FileStamp::of(path);
    if (const auto known = _sheets.find(path); known != _sheets.end() && known->second.stamp == stamp)
        return &known->second;

    const Value plist = PropertyList::read(file);
    if (plist.isNull())
        return nullptr;
    const auto texturePath =
        FileUtils::pathInside(std::filesystem::path(path).parent_path(), plist["texture"].asString());
    if (!texturePath || !plist["frames"].isDictionary()) {
        logError("%s is not a sprite sheet", file);
        return nullptr;
    }
    // Written only after the checks, so a failed read leaves an earlier record alone. The address
    // stays good while other sheets are added, as an `unordered_map` does not move its elements.
    Sheet& sheet = _sheets[path] = {stamp, *texturePath, {}};
    for (const auto& [name, frame] : plist["frames"].asDictionary())
        sheet.frames.emplace_back(name, layoutOf(frame));
    return &sheet;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
    const Sheet* sheet = read(file);
    // Asked for even when the sheet is known, because the image may have changed by itself; a new
    // texture then replaces the frames below.
    Texture* texture = sheet ? TextureCache::shared().addImage(sheet->texturePath) : nullptr;
    if (!texture)
        return false;
    for (const auto& [name, layout] : sheet->frames) {
        const SpriteFrame* cached = getFrame(name);
        // Frames that already match stay the same objects, so adding an unchanged sheet again
        // creates none.
        if (!cached || cached->getTexture() != texture || cached->getLayout() != layout)
            addFrame(name, SpriteFrame::create(texture, layout, name));
    }
    return true;
}

// The replaced frame goes to the pool instead of dying here, since a caller may have just got it
// from `getFrame`.
void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
    if (!frame)
        logError("SpriteFrameCache::addFrame: no frame for \"%s\"", name);
    else
        autorelease(std::exchange(_frames[name], frame));
}

SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeFramesIf(const std::function<bool(const SpriteFrame&)>& condition) {
    std::erase_if(_frames, [&](const auto& entry) {
        if (!condition(*entry.second))
            return false;
        // Whoever asked for a frame in this frame may not have given it an owner yet.
        autorelease(entry.second);
        return true;
    });
}

void SpriteFrameCache::removeSheet(const std::string& file) {
    const auto sheet = _sheets.find(FileUtils::fullPath(file));
    if (sheet == _sheets.end())
        return;
    // Compared by address. A name that is no longer cached puts in a null, which matches no frame.
    std::unordered_set<const SpriteFrame*> frames;
    for (const auto& [name, layout] : sheet->second.frames)
        frames.insert(getFrame(name));
    removeFramesIf([&](const SpriteFrame& frame) { return frames.contains(&frame); });
}

void SpriteFrameCache::removeUnusedFrames() {
    // A count of 1 is the cache's own hold.
    removeFramesIf([](const SpriteFrame& frame) { return frame.referenceCount() == 1; });
}

void SpriteFrameCache::removeAllFrames() {
    removeFramesIf([](const SpriteFrame&) { return true; });
}

} // namespace engine
