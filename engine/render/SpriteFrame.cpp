/*
 * Makes frames from whole textures, rectangles or trimmed layouts, all through the last `create`.
 * A frame holds its texture, while the new frame itself goes to the autorelease pool, so whoever
 * wants to keep it must hold it.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

SpriteFrame::Layout untrimmed(const Rect& pixels) {
    return {pixels, {}, pixels.size()};
}

} // namespace

SpriteFrame::SpriteFrame(Texture* texture, const Layout& layout, std::string name)
    : _texture(texture), _layout(layout), _name(std::move(name)) {}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, untrimmed({{}, texture->getPixelSize()}), {}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    // Points become pixels: at scale 2, a rectangle 20 points wide at x 10 covers 40 pixels from x
    // 20.
    return texture ? create(texture, untrimmed(rect * texture->getScale()), {}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Layout& layout, std::string name) {
    if (!texture)
        return nullptr;
    const RefPtr<SpriteFrame> frame(new SpriteFrame(texture, layout, std::move(name)));
    autorelease(frame);
    return frame;
}

SpriteFrame* SpriteFrame::named(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::shared().getFrame(name))
        return frame;
    // A texture may sit under a mere key with no file behind it, so the cache is asked before the
    // disk.
    if (!TextureCache::shared().getTexture(name) && !FileUtils::exists(name)) {
        logError("no sprite frame or image file \"%s\"", name);
        return nullptr;
    }
    SpriteFrame* frame = create(TextureCache::shared().addImage(name));
    // Still null when the file exists but cannot be loaded as an image.
    if (frame)
        frame->_name = name;
    return frame;
}

} // namespace engine
