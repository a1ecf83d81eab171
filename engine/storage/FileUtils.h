#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds, reads and writes files. Safe from any thread, and nothing here throws.
///
/// A relative name is a packaged resource: it is looked for in the resource folder and then in the resource root, so
/// that what does not depend on the resolution is stored once. An absolute name is taken as it is.
class FileUtils final {
public:
    FileUtils() = delete;

    static void setResourceRoot(const std::string& folder);
    [[nodiscard]] static std::string resourceRoot();
    /// Relative to the root, as "asset/HD".
    static void setResourceFolder(const std::string& folder);
    [[nodiscard]] static std::string resourceFolder();

    /// Creates the folder when it is missing.
    static void setWritableFolder(const std::string& folder);
    /// With a closing slash; empty until one is set.
    [[nodiscard]] static std::string writableFolder();

    /// Whether `read` raises a message box for a missing file, besides logging it. Off at first.
    static void setMissingFileNotice(bool shown);
    [[nodiscard]] static bool missingFileNotice();

    /// For a resource that does not exist, the place where it was last looked for.
    [[nodiscard]] static std::string fullPath(const std::string& name);
    /// Quiet. Folders do not count.
    [[nodiscard]] static bool exists(const std::string& name);

    /// The file's bytes; a file that cannot be read is a logged error.
    [[nodiscard]] static std::optional<std::string> read(const std::string& name);
    /// As `read`, for a file that may well be absent.
    [[nodiscard]] static std::optional<std::string> readQuietly(const std::string& name);

    /// Replaces the file in one step, so that a kill at any moment leaves the old or the new bytes. Creates missing
    /// folders. The file is for its owner's eyes only.
    static bool writeAtomically(const std::string& path, std::string_view bytes);

    /// The path of `name` below `folder`; nothing when the name is empty or absolute, holds a null character or a ".."
    /// step, or names the folder itself. Every name that comes from a server or an archive goes through this.
    [[nodiscard]] static std::optional<std::string> pathInside(const std::string& folder, std::string_view name);
};

} // namespace engine
