/*
 * Reads JSON without throwing, by checking a value's type before each access. A reader without a
 * value answers through the shared null value, which passes none of the type checks, so _value is
 * dereferenced only after a check has shown that it is there. Lookups yield such empty readers on
 * failure, which lets them be chained.
 */
#include "Services/Server/JsonReader.h"

#include <limits>
#include <utility>

std::optional<Json::Value> JsonReader::parse(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &document, nullptr))
            return document;
    } catch (const Json::Exception&) {
        // Nesting beyond the parser's limit is reported this way.
    }
    return std::nullopt;
}

JsonReader JsonReader::operator[](std::string_view name) const {
    // find is reached only for objects, since JsonCpp throws for other types such as arrays.
    const Json::Value* member = isObject() ? _value->find(name.data(), name.data() + name.size()) : nullptr;
    return member ? JsonReader(*member) : JsonReader();
}

JsonReader JsonReader::at(int index) const {
    // size is 0 for anything but an array, so this one test covers wrong types too.
    return index >= 0 && index < size() ? JsonReader((*_value)[index]) : JsonReader();
}

int JsonReader::asInt(int missing) const {
    return asOptionalInt().value_or(missing);
}

std::optional<int> JsonReader::asOptionalInt() const {
    // 2147483648, the first value beyond int, stands for a missing number, so both a missing value
    // and a number too large fail the range check below.
    constexpr std::int64_t outOfRange = std::int64_t{std::numeric_limits<int>::max()} + 1;
    const std::int64_t wide = asInt64(outOfRange);
    return std::in_range<int>(wide) ? std::optional(static_cast<int>(wide)) : std::nullopt;
}

std::int64_t JsonReader::asInt64(std::int64_t missing) const {
    // Just under 2^63, about 9.22e18, so that the cast from double stays defined. 3.7 gives 3,
    // while 1e19 gives the fallback.
    constexpr double limit = 9e18;
    if (value().isInt64() || value().isBool())
        return _value->asInt64();
    return isNumber() && std::abs(_value->asDouble()) < limit ? static_cast<std::int64_t>(_value->asDouble()) : missing;
}

double JsonReader::asDouble(double missing) const {
    return isNumber() || value().isBool() ? _value->asDouble() : missing;
}

bool JsonReader::asBool(bool missing) const {
    return isNumber() || value().isBool() ? _value->asBool() : missing;
}

std::string JsonReader::asString(std::string_view missing) const {
    return isString() ? _value->asString() : std::string(missing);
}

std::vector<JsonReader> JsonReader::elements() const {
    return isArray() ? std::vector<JsonReader>(_value->begin(), _value->end()) : std::vector<JsonReader>();
}

std::vector<std::string> JsonReader::names() const {
    return isObject() ? _value->getMemberNames() : std::vector<std::string>();
}
