#pragma once

#include "Services/Server/ApiResponse.h"

#include <optional>
#include <string>

/// The "client_info" block: the app's latest version in the store, and how badly this one needs it.
struct ClientInfo final {
    bool operator==(const ClientInfo&) const = default;

    std::string asVer;
    std::string asSize;
    std::optional<std::string> asLink; ///< Missing unless a text; the store's own address stands in for it.
    int update = 0;                    ///< 0 offers the update, 1 demands it, anything else lets it be.
};

/// Empty when the block is missing or null.
[[nodiscard]] std::optional<ClientInfo> readClientInfo(const ApiResponse& reply);
