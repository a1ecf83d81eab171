/*
 * Keeps two maps: one from names and keys to the textures callers can look up, and one from full
 * paths to loaded files with their stamps. `addImage` goes through `load`, which reuses a file's
 * texture while its stamp and scale still fit and otherwise decodes it anew. Removing a name
 * leaves the file's entry, which goes when `trimToBudget` or `purge` drops it.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

/// For textures that nothing uses: 128 MB.
constexpr float sparePixelBudget = 32e6F;

float pixelCount(const Texture& texture) {
    return texture.getPixelSize().width * texture.getPixelSize().height;
}

} // namespace

TextureCache& TextureCache::shared() {
    static auto* instance = new TextureCache();
    return *instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    Texture* texture = getTexture(file);
    // Only a texture under a mere key is taken on trust: a file may have been replaced since.
    if (!texture || _files.contains(FileUtils::fullPath(file))) {
        texture = load(file);
        addTexture(file, texture);
    }
    return texture;
}

Texture* TextureCache::load(const std::string& file) {
    // Different names for one file meet in one entry here.
    const std::string path = FileUtils::fullPath(file);
    const FileStamp stamp = FileStamp::of(path);
    // The scale counts too, because a texture keeps the one it was made with and its size in
    // points rests on it.
    if (const auto known = _files.find(path);
        known != _files.end() && known->second.stamp == stamp &&
        known->second.texture->getScale() == Director::shared().getContentScaleFactor()) {
        known->second.lastUse = ++_uses;
        return known->second.texture;
    }
    auto bytes = FileUtils::read(file);
    if (!bytes)
        return nullptr;
    Texture* texture = Texture::createFromBytes(std::move(*bytes));
    if (!texture) {
        logError("%s is not an image", file);
        return nullptr;
    }
    _files[path] = {texture, stamp, ++_uses};
    trimToBudget();
    return texture;
}

void TextureCache::trimToBudget() {
    std::vector<decltype(_files)::iterator> spare;
    for (auto entry = _files.begin(); entry != _files.end(); ++entry) {
        // Only `_files` holds it; a texture still in `_textures` has a count of at least 2.
        if (entry->second.texture->referenceCount() == 1)
            spare.push_back(entry);
    }
    // Latest use first, so the budget goes to those and the oldest fall beyond it.
    std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastUse; });
    float pixels = 0;
    for (const auto entry : spare) {
        pixels += pixelCount(*entry->second.texture);
        // Spare textures of 2048 by 2048 have 4,194,304 pixels: seven fit, and the eighth brings
        // the sum to 33,554,432 and goes, as does every one after it. Erasing leaves the other
        // iterators valid.
        if (pixels > sparePixelBudget)
            _files.erase(entry);
    }
}

Texture* TextureCache::addImageBytes(const std::string& key, std::string bytes) {
    Texture* texture = Texture::createFromBytes(std::move(bytes));
    addTexture(key, texture);
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    // Null is ignored, so a failed load leaves what the key already had.
    if (texture)
        _textures[key] = texture;
}

Texture* TextureCache::getTexture(const std::string& key) const {
    const auto found = _textures.find(key);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const std::string& key) {
    // Whoever asked for a texture in this frame may not have given it an owner yet.
    if (auto entry = _textures.extract(key))
        autorelease(entry.mapped());
}

void TextureCache::removeUnusedTextures() {
    // Collected first, as `removeTexture` would erase from the map during the walk.
    std::vector<std::string> unused;
    for (const auto& [key, texture] : _textures) {
        // A file's texture is held by both maps, one under a mere key by `_textures` alone.
        const int ownHolds = _files.contains(FileUtils::fullPath(key)) ? 2 : 1;
        if (texture->referenceCount() <= ownHolds)
            unused.push_back(key);
    }
    for (const std::string& key : unused)
        removeTexture(key);
}

void TextureCache::removeAllTextures() {
    for (const auto& [key, texture] : std::exchange(_textures, {}))
        autorelease(texture);
}

void TextureCache::purge() {
    // Lets go at once and not through the pool, so a texture that nobody else holds dies here.
    _textures.clear();
    _files.clear();
}

} // namespace engine
