#pragma once

#include <string>
#include <string_view>

/// Authenticated encryption (AES-256-GCM) under a key that is made for each installation. Safe from any thread.
class SecretBox final {
public:
    SecretBox() = delete;

    /// Lies in the data folder, outside the writable folder that downloads are unpacked into.
    static constexpr const char* keyFileName = "installation.key";

    /// Printable text, which opens only under the same label. Empty when encryption fails.
    [[nodiscard]] static std::string seal(std::string_view label, std::string_view plain);
    /// Empty when the text was altered, or sealed under another label or key.
    [[nodiscard]] static std::string open(std::string_view label, const std::string& sealed);
};
