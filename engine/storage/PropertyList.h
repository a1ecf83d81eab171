#pragma once

#include "engine/storage/Value.h"

namespace engine {

/// Reads XML property lists. One that is missing or broken is a logged error and a null value.
class PropertyList final {
public:
    PropertyList() = delete;

    /// The name is resolved by `FileUtils`.
    [[nodiscard]] static Value read(const std::string& name);
    /// The name is only for the log.
    [[nodiscard]] static Value parse(std::string_view bytes, const std::string& name);
};

} // namespace engine
