#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// At most `bytes` bytes from the start of the text, never ending inside a character.
[[nodiscard]] std::string prefix(std::string_view text, std::size_t bytes);

/// Malformed sequences become U+FFFD.
[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);

} // namespace engine::utf8
