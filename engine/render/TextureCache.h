#pragma once

#include "engine/render/FileStamp.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// Shares textures by file name or key. GL thread only.
/// Textures of files that were removed from it are set aside, within a budget, so that loading them again is cheap.
class TextureCache final {
public:
    [[nodiscard]] static TextureCache& shared();

    /// Null, logged, when the file is missing or no image.
    Texture* addImage(const std::string& file);
    /// Null, quietly, when the bytes are no image.
    Texture* addImageBytes(const std::string& key, std::string bytes);
    void addTexture(const std::string& key, Texture* texture);
    /// Null, quietly, when nothing was added under that file name or key.
    [[nodiscard]] Texture* getTexture(const std::string& key) const;

    void removeTexture(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();
    /// Also lets go of what was set aside.
    void purge();

private:
    struct LoadedFile {
        RefPtr<Texture> texture;
        FileStamp stamp;
        std::uint64_t lastUse = 0;
    };

    TextureCache() = default;

    Texture* load(const std::string& file);
    void trimToBudget();

    std::unordered_map<std::string, RefPtr<Texture>> _textures;
    std::unordered_map<std::string, LoadedFile> _files;
    std::uint64_t _uses = 0;
};

} // namespace engine
