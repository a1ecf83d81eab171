#pragma once

#include <string>
#include <string_view>

namespace server {

/// 32 hexadecimal digits from the system's entropy, whatever the server's seed.
[[nodiscard]] std::string randomToken();

/// The 32 bytes of the digest.
[[nodiscard]] std::string sha256(std::string_view data);
[[nodiscard]] std::string base64(std::string_view bytes);

} // namespace server
