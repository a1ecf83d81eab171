#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>

/// Why the server said no, as the error popup shows it.
struct Refusal final {
    std::string message = "Unknown Message"; ///< "Unknown Error" when the reply names a null reason.
};

[[nodiscard]] Refusal readRefusal(const ApiResponse& reply);
