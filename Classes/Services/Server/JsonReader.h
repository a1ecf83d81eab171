#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A view of a JSON value that never throws: a member of the wrong type reads as missing, and so does everything
/// beneath it. The value must outlive the reader.
class JsonReader final {
public:
    JsonReader() = default;
    JsonReader(const Json::Value& value) : _value(&value) {}
    JsonReader(Json::Value&&) = delete;

    /// Empty when the text is not JSON.
    [[nodiscard]] static std::optional<Json::Value> parse(std::string_view text);

    [[nodiscard]] JsonReader operator[](std::string_view name) const;
    [[nodiscard]] JsonReader at(int index) const;

    /// Present, though perhaps null.
    [[nodiscard]] bool exists() const { return _value != nullptr; }
    /// Missing or null.
    [[nodiscard]] bool isNull() const { return value().isNull(); }
    [[nodiscard]] bool isInt() const { return value().isInt(); }
    [[nodiscard]] bool isNumber() const { return value().isNumeric(); }
    [[nodiscard]] bool isString() const { return value().isString(); }
    [[nodiscard]] bool isArray() const { return value().isArray(); }
    [[nodiscard]] bool isObject() const { return value().isObject(); }

    /// Numbers are truncated and booleans count as 0 and 1; a number out of range reads as missing.
    [[nodiscard]] int asInt(int missing = 0) const;
    /// Empty where `asInt` would give its fallback.
    [[nodiscard]] std::optional<int> asOptionalInt() const;
    [[nodiscard]] std::int64_t asInt64(std::int64_t missing = 0) const;
    [[nodiscard]] double asDouble(double missing = 0) const;
    [[nodiscard]] bool asBool(bool missing = false) const;
    [[nodiscard]] std::string asString(std::string_view missing = {}) const;

    /// The elements of an array; none for anything else.
    [[nodiscard]] std::vector<JsonReader> elements() const;
    /// The same, but an object counts as an array of itself.
    [[nodiscard]] std::vector<JsonReader> oneOrMany() const { return isObject() ? std::vector{*this} : elements(); }
    [[nodiscard]] int size() const { return isArray() ? static_cast<int>(_value->size()) : 0; }
    /// The member names of an object in byte order; none for anything else.
    [[nodiscard]] std::vector<std::string> names() const;

    /// The value itself; null when missing.
    [[nodiscard]] const Json::Value& value() const { return _value ? *_value : Json::Value::nullSingleton(); }

private:
    const Json::Value* _value = nullptr;
};
