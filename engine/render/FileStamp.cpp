#include "engine/render/FileStamp.h"

#include <filesystem>

namespace engine {

FileStamp FileStamp::of(const std::string& fullPath) {
    // A missing file gives values that no real one has.
    std::error_code ignored;
    return {std::filesystem::file_size(fullPath, ignored),
            std::filesystem::last_write_time(fullPath, ignored).time_since_epoch().count()};
}

} // namespace engine
