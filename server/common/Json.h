#pragma once

#include <json/json.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Empty when the text is not JSON.
[[nodiscard]] std::optional<Json::Value> parseJson(std::string_view text);
[[nodiscard]] std::string compact(const Json::Value& value);

[[nodiscard]] Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members = {});

/// An array of what `convert` makes of each element; where it gives null, the element is left out.
template <typename Range, typename Convert = std::identity>
[[nodiscard]] Json::Value arrayOf(const Range& range, Convert convert = {}) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : range) {
        if (Json::Value value = std::invoke(convert, element); !value.isNull())
            array.append(std::move(value));
    }
    return array;
}

} // namespace server
