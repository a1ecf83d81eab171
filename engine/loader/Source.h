#pragma once

#include "engine/loader/Element.h"

namespace engine::loader {

/// The XML as it is written, with line numbers. A syntax error is reported and gives nothing.
[[nodiscard]] std::optional<Element> parseSource(std::string_view bytes, const std::string& name);

} // namespace engine::loader
