/*
 * Converts between the kinds a value can hold, giving the fallback where no conversion exists. The
 * numeric getters all go through `asDouble` and narrow its result. Arrays and dictionaries sit
 * behind shared pointers to constant data, so copies of a value share them.
 */
#include "engine/storage/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class T>
T narrowed(double value) {
    // Casting a double that is out of range is undefined, so it is clamped first: as an int, 3e9
    // gives 2147483647 and 2.9 gives 2.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

Value::Value(Array value) : _data(std::make_shared<const Array>(std::move(value))) {}

Value::Value(Dictionary value) : _data(std::make_shared<const Dictionary>(std::move(value))) {}

bool Value::asBool(bool fallback) const {
    // The words are handled here because `asDouble` reads only digits; "0" is false and "2" is
    // true.
    if (const auto* text = std::get_if<std::string>(&_data); text && (*text == "true" || *text == "false"))
        return *text == "true";
    return asDouble(fallback) != 0;
}

int Value::asInt(int fallback) const {
    return narrowed<int>(asDouble(fallback));
}

float Value::asFloat(float fallback) const {
    return narrowed<float>(asDouble(fallback));
}

double Value::asDouble(double fallback) const {
    double number = fallback;
    if (const auto* truth = std::get_if<bool>(&_data)) {
        number = *truth;
    } else if (const auto* stored = std::get_if<double>(&_data)) {
        number = *stored;
    } else if (const auto* text = std::get_if<std::string>(&_data)) {
        // `from_chars` accepts neither leading blanks nor a plus sign. If nothing else is in the
        // text, the range is empty.
        const std::size_t start = std::min(text->find_first_not_of(" \t\r\n+"), text->size());
        // On failure `number` keeps the fallback. Trailing characters are ignored, so "12px" gives
        // 12.
        std::from_chars(text->data() + start, text->data() + text->size(), number);
    }
    // Texts such as "inf" and "nan" do parse, and are turned away here.
    return std::isfinite(number) ? number : fallback;
}

std::string Value::asString(const std::string& fallback) const {
    if (const auto* text = std::get_if<std::string>(&_data))
        return *text;
    if (const auto* number = std::get_if<double>(&_data))
        return fmt::to_string(*number);
    if (const auto* truth = std::get_if<bool>(&_data))
        return fmt::to_string(*truth);
    return fallback;
}

const Value::Array& Value::asArray() const {
    static const Array empty;
    return isArray() ? *std::get<std::shared_ptr<const Array>>(_data) : empty;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary empty;
    return isDictionary() ? *std::get<std::shared_ptr<const Dictionary>>(_data) : empty;
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so that the reference outlives the call and lookups can be chained through missing
    // members.
    static const Value null;
    const Dictionary& members = asDictionary();
    const auto found = members.find(key);
    return found == members.end() ? null : found->second;
}

} // namespace engine
