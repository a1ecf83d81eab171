#pragma once

#include "Services/PlayerState/Keys.h"

#include <string>

namespace MobileGame {

/// The identity of this installation.
class UUIDHelper final {
public:
    UUIDHelper() = delete;

    [[nodiscard]] static std::string getUUID() { return Keys::deviceUuid.get(); }
};

} // namespace MobileGame
