/*
 * Keeps the process-wide folder settings in one shared state and builds file access on top of
 * them. Resource names go through `fullPath`, which consults the folder and the root, before they
 * are tested or read; `writeAtomically` takes its path as given. Settings are copied out under the
 * mutex, so it is not held while the disk is used.
 */
#include "engine/storage/FileUtils.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string root;
    std::string folder;
    std::string writable;
    // Atomic because it is read and set without the mutex.
    std::atomic<bool> notice = false;
};

State& state() {
    // Never destroyed: a worker may still be reading while the process exits.
    static auto* instance = new State();
    return *instance;
}

// The copy is made before the guard releases the mutex, so a concurrent `store` cannot change the
// text halfway through.
std::string load(const std::string& setting) {
    const std::lock_guard lock(state().mutex);
    return setting;
}

void store(std::string& setting, std::string value) {
    const std::lock_guard lock(state().mutex);
    setting = std::move(value);
}

std::string withSlash(const std::string& folder) {
    // Empty stays empty: a lone slash would turn a relative name into an absolute one.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// One `write` may take only part of the bytes, so the rest is offered again; an interrupted call
// is simply repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void FileUtils::setResourceRoot(const std::string& folder) {
    std::error_code ignored;
    // Absolute, so that a full path stays the same when it is resolved again.
    store(state().root, withSlash(fs::absolute(folder, ignored)));
}

std::string FileUtils::resourceRoot() {
    return load(state().root);
}

void FileUtils::setResourceFolder(const std::string& folder) {
    store(state().folder, folder);
}

std::string FileUtils::resourceFolder() {
    return load(state().folder);
}

void FileUtils::setWritableFolder(const std::string& folder) {
    std::error_code error;
    const fs::path path = fs::absolute(folder, error);
    // `create_directories` also returns false for a folder that already exists, so the error code
    // decides.
    if (!path.empty() && !fs::create_directories(path, error) && error)
        logError("Cannot create the folder %s: %s", folder, error.message());
    store(state().writable, withSlash(path));
}

std::string FileUtils::writableFolder() {
    return load(state().writable);
}

void FileUtils::setMissingFileNotice(bool shown) {
    state().notice = shown;
}

bool FileUtils::missingFileNotice() {
    return state().notice;
}

std::string FileUtils::fullPath(const std::string& name) {
    if (name.empty() || name.starts_with('/'))
        return name;
    const std::string root = resourceRoot();
    // With root "/data/", folder "asset/HD" and name "a.png" this tries "/data/asset/HD/a.png",
    // then falls back to "/data/a.png" untested.
    const std::string preferred = root + withSlash(resourceFolder()) + name;
    return isFile(preferred) ? preferred : root + name;
}

bool FileUtils::exists(const std::string& name) {
    return isFile(fullPath(name));
}

std::optional<std::string> FileUtils::read(const std::string& name) {
    auto bytes = readQuietly(name);
    if (!bytes) {
        logError("Cannot read the file %s", name);
        if (missingFileNotice())
            messageBox("Missing file", name);
    }
    return bytes;
}

std::optional<std::string> FileUtils::readQuietly(const std::string& name) {
    const std::string path = fullPath(name);
    if (!isFile(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 1 << 15> chunk;
    // The last read falls short and fails, yet its bytes count: 40000 bytes arrive as 32768 and
    // then 7232.
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    // Without end-of-file the opening or a read failed. An empty file does reach it and gives an
    // empty text, not nothing.
    if (!file.eof())
        return std::nullopt;
    return bytes;
}

bool FileUtils::writeAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // The temporary file lies beside the target because a rename is atomic only within one file
    // system.
    std::string temporary = path + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file >= 0) {
        // The bytes must reach the disk before the rename, or a power cut could leave the new name
        // with incomplete contents.
        const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
        // `close` comes first so that the descriptor is released even when writing failed.
        if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0)
            return true;
    }
    // Logged before the clean-up, which could overwrite `errno`.
    logError("Cannot write the file %s: %s", path, std::generic_category().message(errno));
    if (file >= 0)
        fs::remove(temporary, ignored);
    return false;
}

std::optional<std::string> FileUtils::pathInside(const std::string& folder, std::string_view name) {
    if (folder.empty() || name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path relative(name);
    // Checked before normalising, which would fold "a/../b" into "b" and hide the step.
    for (const fs::path& step : relative)
        if (step == "..")
            return std::nullopt;
    // Turns "a/./b//c.png" into "a/b/c.png"; "./" becomes "." and is refused below.
    const fs::path normal = relative.lexically_normal();
    if (normal == ".")
        return std::nullopt;
    return withSlash(folder) + normal.string();
}

} // namespace engine
