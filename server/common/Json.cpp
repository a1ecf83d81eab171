/*
 * Wraps the JSON library so that reading gives a value or nothing, writing gives one line, and
 * small objects can be built in place.
 */
#include "server/common/Json.h"

namespace server {

std::optional<Json::Value> parseJson(std::string_view text) {
    constexpr int MaximumDepth = 32;
    Json::CharReaderBuilder builder;
    // Without this, text that goes on after the first value, such as "{} x", would be accepted.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = MaximumDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (Json::Value value; reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // Nesting that is too deep is the one fault which the library reports by throwing.
    }
    return std::nullopt;
}

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    // A name that is given twice keeps its last value.
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

} // namespace server
