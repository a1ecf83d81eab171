#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Tells whether a file is still the one that was loaded: a download may have replaced it.
struct FileStamp {
    [[nodiscard]] static FileStamp of(const std::string& fullPath);
    bool operator==(const FileStamp&) const = default;

    std::uintmax_t size = 0;
    std::int64_t modified = 0;
};

} // namespace engine
