#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/loader/Element.h"

#include <algorithm>
#include <initializer_list>

/// Each of these takes one attribute from the element. It gives nothing when that is absent, or malformed and reported.
namespace engine::loader {

/// "x,y", or one value for both. Each is in points, or a percentage of `whole` with an optional offset: "100%-20".
[[nodiscard]] std::optional<Vec2> takePair(Element& element, std::string_view name, Size whole);
[[nodiscard]] std::optional<Size> takeSize(Element& element, std::string_view name, Size whole);
/// A pair, or a word such as "center" or "top-left".
[[nodiscard]] std::optional<Vec2> takePoint(Element& element, std::string_view name, Size whole);
/// "#rgb", "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a".
[[nodiscard]] std::optional<Color> takeColor(Element& element, std::string_view name);
[[nodiscard]] std::optional<std::uint8_t> takeByte(Element& element, std::string_view name);

template <class T>
[[nodiscard]] std::optional<T> takeChoice(Element& element, std::string_view name,
                                          std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto attribute = element.take(name);
    if (!attribute)
        return std::nullopt;
    std::string expected = "one of";
    for (const auto& [word, value] : choices) {
        if (word == attribute->value)
            return value;
        expected.append(" ").append(word);
    }
    reportValue(*attribute, expected);
    return std::nullopt;
}

} // namespace engine::loader
