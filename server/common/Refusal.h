#pragma once

#include "server/common/Json.h"

#include <stdexcept>

namespace server {

/// Ends a request with "suc" 0 and undoes all that it did. The message is shown to the player.
class Refusal final : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, Json::Value members = object())
        : std::runtime_error(message), _members(std::move(members)) {}

    /// What the reply carries besides the message.
    [[nodiscard]] const Json::Value& members() const { return _members; }

private:
    Json::Value _members;
};

inline void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw Refusal(otherwise);
}

} // namespace server
