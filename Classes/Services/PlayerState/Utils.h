#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace MobileGame {

class Utils final {
public:
    Utils() = delete;

    [[nodiscard]] static std::string getAppVersion();
    /// The pieces between the delimiters, the last one included; none for an empty delimiter.
    [[nodiscard]] static std::vector<std::string> explode(std::string_view delimiter, std::string_view text);
};

} // namespace MobileGame
