#include "engine/loader/Attributes.h"

#include <array>
#include <charconv>
#include <map>

namespace engine::loader {
namespace {

std::optional<float> parseLength(std::string_view text, float whole) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos)
        return parseNumber(text);
    const auto share = parseNumber(text.substr(0, percent));
    const auto offset = text.ends_with('%') ? 0.F : parseNumber(text.substr(percent + 1));
    if (!share || !offset)
        return std::nullopt;
    return whole * *share / 100 + *offset;
}

std::optional<Vec2> parsePair(std::string_view text, Size whole) {
    const auto parts = splitList(text);
    const auto x = parseLength(parts.front(), whole.width);
    const auto y = parseLength(parts.back(), whole.height);
    if (parts.size() > 2 || !x || !y)
        return std::nullopt;
    return Vec2(*x, *y);
}

std::optional<std::uint8_t> parseByte(std::string_view text, int base = 10) {
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> parseColor(const std::string& text) {
    const bool hex = text.starts_with('#');
    std::vector<std::string> parts;
    if (!hex)
        parts = splitList(text);
    else if (text.size() == 4)
        parts = {{text[1], text[1]}, {text[2], text[2]}, {text[3], text[3]}};
    else
        for (std::size_t at = 1; at < text.size() && text.size() % 2 == 1; at += 2)
            parts.push_back(text.substr(at, 2));

    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto channel = parseByte(parts[index], hex ? 16 : 10);
        if (!channel)
            return std::nullopt;
        channels[index] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

template <class Parser>
auto takeWith(Element& element, std::string_view name, std::string_view expected, Parser parse) {
    const auto attribute = element.take(name);
    const auto value = attribute ? parse(attribute->value) : std::nullopt;
    if (attribute && !value)
        reportValue(*attribute, expected);
    return value;
}

} // namespace

std::optional<Vec2> takePair(Element& element, std::string_view name, Size whole) {
    return takeWith(element, name, "x,y", [&](const std::string& text) { return parsePair(text, whole); });
}

std::optional<Size> takeSize(Element& element, std::string_view name, Size whole) {
    const auto pair = takePair(element, name, whole);
    return pair ? std::optional(Size(pair->x, pair->y)) : std::nullopt;
}

std::optional<Vec2> takePoint(Element& element, std::string_view name, Size whole) {
    static const std::map<std::string, std::string> words{
        {"top-left", "0,100%"}, {"top", "50%,100%"}, {"top-right", "100%,100%"},
        {"left", "0,50%"},      {"center", "50%"},   {"right", "100%,50%"},
        {"bottom-left", "0"},   {"bottom", "50%,0"}, {"bottom-right", "100%,0"}};
    return takeWith(element, name, "x,y or a word such as center or top-left", [&](const std::string& text) {
        const auto word = words.find(text);
        return parsePair(word == words.end() ? text : word->second, whole);
    });
}

std::optional<Color> takeColor(Element& element, std::string_view name) {
    return takeWith(element, name, "#rrggbb or r,g,b", parseColor);
}

std::optional<std::uint8_t> takeByte(Element& element, std::string_view name) {
    return takeWith(element, name, "0 to 255", [](const std::string& text) { return parseByte(text); });
}

} // namespace engine::loader
