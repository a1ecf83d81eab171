/*
 * Cuts text at a separator and reads whole files, giving nothing instead of throwing when a file
 * cannot be opened.
 */
#include "server/common/Text.h"

#include <fstream>

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With `<=` an empty last piece is kept: "a/" gives "a" and "", and an empty text gives one
    // empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    if (std::error_code error; !is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace server
