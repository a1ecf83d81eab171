/*
 * Turns the path of a request into the bytes of an answer. `download` asks `contentAt`, which
 * tries the media packs, the profile pictures and the catalogue's data packs in turn, and last a
 * plain file of the folder. Packs are collected in memory as a map from name to bytes and then
 * zipped, so nothing is written to disk. Files reach an answer through `readInside`, which keeps
 * them within their folder.
 */
#include "server/http/Downloads.h"

#include "server/catalogue/Catalogue.h"
#include "server/common/Text.h"

#include <Poco/DateTime.h>
#include <Poco/Path.h>
#include <Poco/Zip/Compress.h>
#include <fmt/format.h>

namespace server {
namespace {

namespace fs = std::filesystem;

/// The bytes of each file, by its name in the archive.
using Pack = std::map<std::string, std::string>;

/// Empty as well for whatever lies outside the folder, by way of ".." or of a link.
std::optional<std::string> readInside(const fs::path& folder, const fs::path& name) {
    // Shared by both calls: a folder or file that does not exist sets it, and the function then
    // gives nothing instead of throwing.
    std::error_code error;
    const fs::path root = canonical(folder, error);
    // `relative_path` drops a leading slash. Joined as it stands, an absolute name would replace
    // the root instead of extending it.
    const fs::path file = error ? fs::path() : canonical(root / name.relative_path(), error);
    // Paths are compared piece by piece, and the file is inside only if the root is used up first.
    // As plain text, "/files2/a" would seem to begin with "/files".
    if (error || std::ranges::mismatch(root, file).in1 != root.end())
        return std::nullopt;
    return readFile(file);
}

void addFolder(Pack& pack, const fs::path& folder) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        const fs::path name = entry.path().lexically_relative(folder);
        // Folders yield nothing here and are skipped, while their contents come up as entries of
        // their own. A name already in the pack gets the newer bytes.
        if (auto bytes = readInside(folder, name))
            pack[name.string()] = std::move(*bytes);
    }
}

std::string zip(const Pack& pack) {
    // A fixed date keeps the time of the request out of the archive.
    const Poco::DateTime anyDate(2020, 1, 1);
    std::ostringstream archive;
    Poco::Zip::Compress compress(archive, true);
    for (const auto& [name, bytes] : pack) {
        std::istringstream file(bytes);
        compress.addFile(file, anyDate, Poco::Path(name), Poco::Zip::ZipCommon::CM_DEFLATE,
                         Poco::Zip::ZipCommon::CL_SUPERFAST);
    }
    compress.close();
    return std::move(archive).str();
}

/// What the media versions after `from`, up to `to`, have added or replaced.
std::string mediaPack(const fs::path& folder, int from, int to) {
    // Sorted by number, so that a later version's file replaces an earlier one of the same name in
    // the pack. From 2 to 5, versions 3, 4 and 5 are added in that order.
    std::map<int, fs::path> versions;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder / "ads_media", missing)) {
        // A name that is not a number counts as version 0, which a `from` of 0 or more leaves out.
        if (const int version = parseNumber(entry.path().filename().string()).value_or(0);
            from < version && version <= to)
            versions[version] = entry.path();
    }
    // An archive with no entry would not unpack, and the client would ask for it again and again.
    Pack pack{{"version.txt", fmt::format("{}\n", to)}};
    for (const auto& [version, files] : versions)
        addFolder(pack, files);
    return zip(pack);
}

/// The pieces of the path that stand where the pattern has "*"; empty when it does not match.
std::vector<std::string> match(const std::string& path, std::string_view pattern) {
    const auto pieces = split(path, '/');
    std::vector<std::string> captured;
    // Paths of another length fail before any piece is compared. What was captured ahead of a
    // later mismatch is dropped by the return below.
    const bool matches = std::ranges::equal(pieces, split(pattern, '/'), [&](const auto& piece, const auto& wanted) {
        if (wanted == "*")
            captured.push_back(piece);
        return wanted == "*" || piece == wanted;
    });
    return matches ? captured : std::vector<std::string>();
}

std::optional<std::string> contentAt(const Catalogue& catalogue, const fs::path& folder, const std::string& path) {
    // The target version stands first in the address: "/data/respack/adsres/5/2/medias.zip" takes
    // a client from version 2 to 5.
    if (const auto versions = match(path, "/data/respack/adsres/*/*/medias.zip"); !versions.empty()) {
        const auto to = parseNumber(versions[0]);
        const auto from = parseNumber(versions[1]);
        return from && to ? std::optional(mediaPack(folder, *from, *to)) : std::nullopt;
    }
    if (const auto person = match(path, "/graph/*/picture"); !person.empty()) {
        const auto picture = readInside(folder / "profile", person[0] + ".png");
        // A player without a picture gets the default one, so 404 remains only if that is absent
        // too.
        return picture ? picture : readInside(folder / "profile", "default.png");
    }
    for (const DataFile& file : catalogue.dataFiles) {
        // Both endings give the same pack, since the folder holds one set of files for the two.
        if (path == pathOf(file) + "_sd.zip" || path == pathOf(file) + "_hd.zip") {
            Pack pack;
            addFolder(pack, catalogue.folder / "data_files" / file.folder);
            return zip(pack);
        }
    }
    return readInside(folder, path);
}

std::string contentTypeOf(const std::string& path) {
    // Picture addresses have no file ending, so they are recognised by their last piece.
    if (path.ends_with(".png") || path.ends_with("/picture"))
        return "image/png";
    return path.ends_with(".zip") ? "application/zip" : "application/octet-stream";
}

} // namespace

std::string pathOf(const DataFile& file) {
    return "/data/respack/data/" + file.folder;
}

Response download(const Catalogue& catalogue, const fs::path& folder, const std::string& path) {
    constexpr int NotFound = 404;
    // The system ends a path at a null character, so a path with one inside would open another
    // file than its text says.
    auto content = path.find('\0') == std::string::npos ? contentAt(catalogue, folder, path) : std::nullopt;
    if (!content)
        return {NotFound, "Not found\n", "text/plain"};
    return {.body = std::move(*content), .contentType = contentTypeOf(path)};
}

} // namespace server
