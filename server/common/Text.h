#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Empty unless the whole text is one decimal number that fits the type.
template <typename Number = int>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);

/// Empty unless the path is a readable regular file.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace server
