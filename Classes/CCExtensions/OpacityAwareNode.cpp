#include "CCExtensions/OpacityAwareNode.h"

namespace {

void setOpacityOfDescendants(const engine::Node& node, std::uint8_t opacity) {
    for (const auto& child : node.getChildren()) {
        child->setOpacity(opacity);
        setOpacityOfDescendants(*child, opacity);
    }
}

} // namespace

void OpacityAwareNode::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    setOpacityOfDescendants(*this, opacity);
}
