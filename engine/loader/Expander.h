#pragma once

#include "engine/loader/Element.h"

namespace engine::loader {

struct ExpandedScene final {
    std::vector<std::string> sheets;
    Element root;
};

/// Resolves a scene file's imports, constants, styles, templates and repeats. Nothing when the file is not a scene.
[[nodiscard]] std::optional<ExpandedScene> expandScene(std::string_view bytes, const std::string& name);

} // namespace engine::loader
