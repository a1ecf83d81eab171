#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/loader/Element.h"

namespace engine::loader {

/// The action that a `<loop>` or a `<once>` describes; null when it has no usable step.
[[nodiscard]] Action readTimeline(Element& timeline, Size parentSize);

} // namespace engine::loader
