#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isScalar(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

} // namespace

std::string prefix(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && isContinuation(text[bytes]))
        --bytes;
    return std::string(text.substr(0, bytes));
}

std::u32string decode(std::string_view text) {
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            characters += length == 0 ? lead : replacement;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int taken = 1;
        for (; taken < length && at < text.size() && isContinuation(text[at]); ++taken)
            character = character << 6 | (text[at++] & 0x3F);
        const bool sound = taken == length && character >= smallestOfLength[length] && isScalar(character);
        characters += sound ? character : replacement;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isScalar(character))
            character = replacement;
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned marker = trailing == 0 ? 0 : 0xFF00U >> (trailing + 1);
        text += static_cast<char>(marker | character >> 6 * trailing);
        for (int index = trailing - 1; index >= 0; --index)
            text += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
    }
    return text;
}

} // namespace engine::utf8
