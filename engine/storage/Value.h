#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One value of a property list: nothing, a truth value, a number, a text, an array or a dictionary. Immutable and
/// cheap to copy. Asking for what it does not hold never fails, so `plist["button"]["x"].asFloat()` needs no checks.
class Value final {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    explicit Value(bool value) : _data(value) {}
    explicit Value(double value) : _data(value) {}
    explicit Value(std::string value) : _data(std::move(value)) {}
    explicit Value(const char* value) : _data(std::string(value)) {}
    explicit Value(Array value);
    explicit Value(Dictionary value);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    [[nodiscard]] bool isArray() const { return std::holds_alternative<std::shared_ptr<const Array>>(_data); }
    [[nodiscard]] bool isDictionary() const { return std::holds_alternative<std::shared_ptr<const Dictionary>>(_data); }

    /// Truth values, numbers and texts convert into one another; anything else gives the fallback.
    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const;
    [[nodiscard]] double asDouble(double fallback = 0) const;
    [[nodiscard]] std::string asString(const std::string& fallback = {}) const;
    /// Empty when the value is of another kind.
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Dictionary& asDictionary() const;

    [[nodiscard]] bool contains(std::string_view key) const { return asDictionary().contains(key); }
    /// A null value when there is no such member.
    [[nodiscard]] const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dictionary>>
        _data;
};

} // namespace engine
