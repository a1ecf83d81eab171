#include "Services/Downloads/Archive.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <Poco/Checksum.h>
#include <Poco/StreamCopier.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <filesystem>
#include <sstream>

namespace {

constexpr std::string_view EndRecordSignature = "PK\x05\x06";

struct Entry {
    std::filesystem::path path;
    bool isFolder = false;
    std::string bytes;
};

std::string inflate(std::istream& archive, const Poco::Zip::ZipLocalFileHeader& header) {
    archive.clear();
    Poco::Zip::ZipInputStream stream(archive, header);
    std::string bytes;
    Poco::StreamCopier::copyToString(stream, bytes);
    Poco::Checksum crc(Poco::Checksum::TYPE_CRC32);
    crc.update(bytes);
    if (crc.checksum() != header.getCRC())
        throw std::runtime_error("an entry is damaged");
    return bytes;
}

std::vector<Entry> readEntries(const std::string& archive, const std::string& folder) {
    // POCO reads entries front to back and would take an empty or cut-off file for a whole archive.
    if (archive.rfind(EndRecordSignature) == std::string::npos)
        throw std::runtime_error("it has no end record");
    std::istringstream stream(archive);
    const Poco::Zip::ZipArchive zip(stream);
    const auto sameName = [](const auto& header, const auto& listed) { return header.first == listed.first; };
    if (!std::equal(zip.headerBegin(), zip.headerEnd(), zip.fileInfoBegin(), zip.fileInfoEnd(), sameName))
        throw std::runtime_error("its directory does not match its entries");

    std::vector<Entry> entries;
    for (auto found = zip.headerBegin(); found != zip.headerEnd(); ++found) {
        const auto& [name, header] = *found;
        if (name == "./")
            continue;
        const auto path = engine::FileUtils::pathInside(folder, name);
        if (!path)
            throw std::runtime_error("an entry leads outside the folder");
        const bool isFolder = name.ends_with('/');
        entries.push_back({*path, isFolder, isFolder ? std::string() : inflate(stream, header)});
    }
    return entries;
}

void write(const Entry& entry) {
    if (entry.isFolder)
        std::filesystem::create_directories(entry.path);
    else if (!engine::FileUtils::writeAtomically(entry.path, entry.bytes))
        throw std::runtime_error("an entry cannot be written");
}

} // namespace

bool unpackArchive(const std::string& archive, const std::string& folder) {
    try {
        for (const Entry& entry : readEntries(archive, folder))
            write(entry);
        return true;
    } catch (const std::exception& error) {
        engine::log("A downloaded archive was not unpacked: %s", error.what());
        return false;
    }
}

void removeDownload(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
}
