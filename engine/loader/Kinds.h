#pragma once

#include "engine/loader/Element.h"

namespace engine {
class Node;
struct Size;
} // namespace engine

namespace engine::loader {

/// Makes the node that the element stands for, with the attributes that belong to its kind and its size. Null,
/// reported, for an unknown kind or class.
[[nodiscard]] Node* createNode(Element& element, Size parentSize);

} // namespace engine::loader
