/*
 * Creates a uniquely named folder under the system's temporary directory and resolves the relative
 * names of its files against it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "merrowdale-XXXXXX";
    // mkdtemp replaces the six X's in place, so the string holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(std::string_view relative, std::string_view content) const {
    const auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(std::string_view relative) const {
    std::ostringstream content;
    content << std::ifstream(_path / relative, std::ios::binary).rdbuf();
    return content.str();
}

bool TempFolder::has(std::string_view relative) const {
    return std::filesystem::exists(_path / relative);
}

} // namespace test
