#include "server/api/Arguments.h"

#include "server/common/Refusal.h"
#include "server/common/Text.h"

#include <Poco/String.h>
#include <fmt/format.h>

namespace server {

Arguments::Arguments(const Json::Value& values) : _values(values.isObject() ? values : object()) {}

bool Arguments::has(const char* name) const {
    return !_values[name].isNull();
}

int Arguments::integer(const char* name, int low, int high) const {
    const Json::Value& value = _values[name];
    std::optional<int> number;
    if (value.isInt())
        number = value.asInt();
    else if (value.isString())
        number = parseNumber(Poco::trim(value.asString())); // A field written as JSON ends in a newline.
    if (!number || *number < low || *number > high)
        refuse(name);
    return *number;
}

std::optional<int> Arguments::optionalInteger(const char* name) const {
    return has(name) ? std::optional(integer(name)) : std::nullopt;
}

std::string Arguments::text(const char* name) const {
    std::string value = optionalText(name);
    if (value.empty())
        refuse(name);
    return value;
}

std::string Arguments::optionalText(const char* name) const {
    constexpr std::size_t MaximumBytes = 4096;
    if (!has(name))
        return {};
    if (!_values[name].isString() || _values[name].asString().size() > MaximumBytes)
        refuse(name);
    return _values[name].asString();
}

Json::Value Arguments::json(const char* name) const {
    auto value = parseJson(text(name));
    if (!value)
        refuse(name);
    return std::move(*value);
}

void Arguments::refuse(const char* name) {
    throw Refusal(fmt::format("The request's \"{}\" is missing or not valid.", name));
}

} // namespace server
