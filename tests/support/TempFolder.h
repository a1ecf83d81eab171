#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed with all it holds.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    [[nodiscard]] std::string operator/(std::string_view relative) const { return _path / relative; }

    /// Makes the folders on the way, and gives the file's full path.
    std::string write(std::string_view relative, std::string_view content) const;
    /// Empty for a missing file.
    [[nodiscard]] std::string read(std::string_view relative) const;
    [[nodiscard]] bool has(std::string_view relative) const;

private:
    std::filesystem::path _path;
};

} // namespace test
