/*
 * Unpacks a ZIP archive held in memory so that a damaged one is found out before its entries reach
 * their places. listEntries checks names, counts and declared sizes first. Then inflate writes
 * each file under a number in the staging folder and compares its size and checksum with the
 * header. Only when all have passed does unpack rename them into place. Every failure is an
 * exception, which unpackArchive turns into a log line and false.
 */
#include "Services/Downloads/Archive.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <Poco/Checksum.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using Poco::Zip::ZipLocalFileHeader;

constexpr std::string_view EndRecordSignature = "PK\x05\x06";
/// Inside the folder, so that moving an entry into place is a rename.
constexpr std::string_view StagingName = ".unpacking";

struct Entry {
    fs::path path;
    const ZipLocalFileHeader* file = nullptr; ///< None for a folder.
};

/// Holds the inflated entries until the whole archive has proved sound.
class Staging final {
public:
    // Throws if the old folder cannot be cleared or the new one made, which ends the unpacking
    // before any entry is inflated.
    explicit Staging(const std::string& folder) : _place(fs::path(folder) / StagingName) {
        // What a run that was killed while unpacking left behind.
        fs::remove_all(_place);
        fs::create_directories(_place);
    }
    // Also runs while an exception is passing through, so it uses the overload that reports errors
    // without throwing.
    ~Staging() {
        std::error_code ignored;
        fs::remove_all(_place, ignored);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    // Numbers instead of entry names keep the staging folder flat, so "art/a.png" needs no
    // subfolder while it waits.
    [[nodiscard]] fs::path file(std::size_t index) const { return _place / std::to_string(index); }

private:
    fs::path _place;
};

/// A new file for its owner's eyes only, on the disk before it counts as written.
class OutputFile final {
public:
    // O_EXCL makes an existing file an error, so two entries can't share one staging file.
    explicit OutputFile(const fs::path& path)
        : _descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0)
            throw std::runtime_error("an entry cannot be written");
    }
    ~OutputFile() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const char* bytes, std::size_t count) const {
        while (count > 0) {
            const ssize_t written = ::write(_descriptor, bytes, count);
            // A write may take only part of the bytes: of 65536, 40000 may go now and 25536 in the
            // next round. Zero counts as failure, or the loop could run forever.
            if (written <= 0)
                throw std::runtime_error("an entry cannot be written");
            bytes += written;
            count -= static_cast<std::size_t>(written);
        }
    }

    void close() {
        const bool synced = ::fdatasync(_descriptor) == 0;
        // The descriptor is closed even when the sync failed, and setting it to -1 keeps the
        // destructor from closing it twice.
        if (::close(std::exchange(_descriptor, -1)) != 0 || !synced)
            throw std::runtime_error("an entry cannot be written");
    }

private:
    int _descriptor;
};

/// Nothing beyond the declared size is ever inflated, and the declared sizes are within the bounds.
void inflate(std::istream& archive, const ZipLocalFileHeader& header, const fs::path& target) {
    // Earlier reading may have left end-of-file or failure bits on the shared stream, and with
    // those set nothing more could be read from it.
    archive.clear();
    Poco::Zip::ZipInputStream stream(archive, header);
    OutputFile file(target);
    Poco::Checksum crc(Poco::Checksum::TYPE_CRC32);
    std::array<char, std::size_t{1} << 16> chunk{};
    std::uint64_t inflated = 0;
    // A short last read sets the fail bit but still delivers bytes. An entry of 70000 bytes comes
    // as 65536 and then 4464, and the second part counts only because of gcount.
    while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0) {
        const auto count = static_cast<std::size_t>(stream.gcount());
        inflated += count;
        // Checked before the write, so surplus bytes don't reach the disk.
        if (inflated > header.getUncompressedSize())
            throw std::runtime_error("an entry inflates to more than it declares");
        crc.update(chunk.data(), static_cast<unsigned>(count));
        file.write(chunk.data(), count);
    }
    if (stream.bad() || inflated != header.getUncompressedSize() || crc.checksum() != header.getCRC())
        throw std::runtime_error("an entry is damaged");
    file.close();
}

/// Checks everything that can be checked before inflating anything.
std::vector<Entry> listEntries(const Poco::Zip::ZipArchive& zip, const std::string& folder) {
    const auto sameEntry = [](const auto& header, const auto& listed) {
        return header.first == listed.first &&
               header.second.getUncompressedSize() == listed.second.getUncompressedSize();
    };
    // Compares the entries' own headers with the central directory by name and size. With both
    // ends given, std::equal is also false when the counts differ.
    if (!std::equal(zip.headerBegin(), zip.headerEnd(), zip.fileInfoBegin(), zip.fileInfoEnd(), sameEntry))
        throw std::runtime_error("its directory does not match its entries");
    if (static_cast<std::size_t>(std::distance(zip.headerBegin(), zip.headerEnd())) > ArchiveBounds::entries)
        throw std::runtime_error("it has too many entries");

    std::vector<Entry> entries;
    std::uint64_t total = 0;
    for (auto found = zip.headerBegin(); found != zip.headerEnd(); ++found) {
        const auto& [name, header] = *found;
        // This entry is the target folder itself, so there is nothing to create.
        if (name == "./")
            continue;
        const auto path = engine::FileUtils::pathInside(folder, name);
        if (!path)
            throw std::runtime_error("an entry leads outside the folder");
        // Normalizing first also catches a detour such as "art/../.unpacking/0", whose first part
        // becomes ".unpacking".
        if (*fs::path(name).lexically_normal().begin() == StagingName)
            throw std::runtime_error("an entry has the name of the folder that entries wait in");
        const bool isFolder = name.ends_with('/');
        const std::uint64_t size = isFolder ? 0 : header.getUncompressedSize();
        total += size;
        // One entry of 33 MiB fails by itself, while five of 30 MiB fail at the fifth, when the
        // total reaches 150 MiB against 128.
        if (size > ArchiveBounds::entryBytes || total > ArchiveBounds::totalBytes)
            throw std::runtime_error("it unpacks to more than any pack may");
        // The pointer leads into the ZipArchive, which must therefore outlive the list.
        entries.push_back({*path, isFolder ? nullptr : &header});
    }
    return entries;
}

void unpack(const std::string& archive, const std::string& folder) {
    // POCO reads entries front to back and would take an empty or cut-off file for a whole archive.
    if (archive.rfind(EndRecordSignature) == std::string::npos)
        throw std::runtime_error("it has no end record");
    std::istringstream stream(archive);
    const Poco::Zip::ZipArchive zip(stream);
    const std::vector<Entry> entries = listEntries(zip, folder);

    // Created only after the list has passed, so a refused archive doesn't even create the staging
    // folder. Its destructor clears away whatever was not moved.
    const Staging staging(folder);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].file)
            inflate(stream, *entries[index].file, staging.file(index));
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        // An archive may list a file without listing its folder, so the parent is created here;
        // one that already exists is no error.
        fs::create_directories(entry.file ? entry.path.parent_path() : entry.path);
        if (entry.file)
            fs::rename(staging.file(index), entry.path);
    }
}

} // namespace

bool unpackArchive(const std::string& archive, const std::string& folder) {
    // Entries wait in a folder of one name.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    try {
        unpack(archive, folder);
        return true;
    } catch (const std::exception& error) {
        engine::log("A downloaded archive was not unpacked: %s", error.what());
        return false;
    }
}

void removeDownload(const std::string& path) {
    std::error_code ignored;
    // A folder, a missing file or an empty path is left alone.
    if (std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
}
