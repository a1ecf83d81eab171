#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What one archive may unpack, by the sizes that it declares and by what it really inflates to. The packs that the
/// server offers unpack to about a megabyte, in a few dozen entries at most, and grow with new art for years to come.
struct ArchiveBounds final {
    static constexpr std::uint64_t totalBytes = std::uint64_t{128} << 20;
    static constexpr std::uint64_t entryBytes = std::uint64_t{32} << 20;
    static constexpr std::size_t entries = 4096;
};

/// Unpacks a ZIP archive into a folder, one entry at a time by way of the disk. An archive that is broken, that has an
/// entry leading outside the folder, or that goes beyond the bounds gives false and leaves the folder untouched.
[[nodiscard]] bool unpackArchive(const std::string& archive, const std::string& folder);

/// Removes a downloaded file, if there is one.
void removeDownload(const std::string& path);
