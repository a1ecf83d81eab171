#pragma once

#include "engine/render/FileStamp.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

/// The frames of the sprite sheets that are loaded, by name. GL thread only.
class SpriteFrameCache final {
public:
    [[nodiscard]] static SpriteFrameCache& shared();

    /// Adds the frames of a property-list sheet, over any of the same names; cheap for one that is loaded already.
    /// False, logged, when the sheet or its image is missing or broken.
    bool addSheet(const std::string& file);
    void addFrame(const std::string& name, SpriteFrame* frame);
    /// Null, quietly, when there is none.
    [[nodiscard]] SpriteFrame* getFrame(const std::string& name) const;

    void removeSheet(const std::string& file);
    void removeUnusedFrames();
    void removeAllFrames();

private:
    struct Sheet {
        FileStamp stamp;
        std::string texturePath;
        std::vector<std::pair<std::string, SpriteFrame::Layout>> frames;
    };

    SpriteFrameCache() = default;

    const Sheet* read(const std::string& file);
    void removeFramesIf(const std::function<bool(const SpriteFrame&)>& condition);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, Sheet> _sheets; ///< Outlive their frames, so that no file is parsed twice.
};

} // namespace engine
