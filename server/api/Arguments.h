#pragma once

#include <json/json.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace server {

/// The named values of a form or of an information block. Reading one that is missing or malformed is refused.
class Arguments final {
public:
    /// Anything but an object stands for no arguments.
    explicit Arguments(const Json::Value& values);

    [[nodiscard]] bool has(const char* name) const;

    /// Given as a number or as its text.
    [[nodiscard]] int integer(const char* name, int low = 0, int high = std::numeric_limits<int>::max()) const;
    /// Empty when missing.
    [[nodiscard]] std::optional<int> optionalInteger(const char* name) const;

    /// Not empty, and of a sensible length.
    [[nodiscard]] std::string text(const char* name) const;
    /// Empty when missing.
    [[nodiscard]] std::string optionalText(const char* name) const;

    [[nodiscard]] Json::Value json(const char* name) const;

    [[noreturn]] static void refuse(const char* name);

private:
    Json::Value _values;
};

} // namespace server
