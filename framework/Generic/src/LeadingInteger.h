#pragma once

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace KTFramework {

/// The decimal number that the text starts with, or 0; like `atoi`, but defined for numbers out of range.
[[nodiscard]] inline int leadingInteger(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

} // namespace KTFramework
