#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::loader {

using Variables = std::map<std::string, std::string, std::less<>>;

struct ExpressionError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Replaces each `{name}` by the variable's text and each `{arithmetic}` by its result; `{{` is a brace.
/// Throws ExpressionError.
[[nodiscard]] std::string substitute(std::string_view text, const Variables& variables);
/// The text in a form that `substitute` gives back unchanged.
[[nodiscard]] std::string escaped(std::string text);

} // namespace engine::loader
