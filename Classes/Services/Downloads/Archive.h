#pragma once

#include <string>

/// Unpacks a ZIP archive into a folder. An archive that is broken, or that has an entry leading outside the folder,
/// gives false and leaves the folder untouched.
[[nodiscard]] bool unpackArchive(const std::string& archive, const std::string& folder);

/// Removes a downloaded file, if there is one.
void removeDownload(const std::string& path);
