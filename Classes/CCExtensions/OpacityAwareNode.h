#pragma once

#include "engine/scene/Node.h"

/// A plain node that hands its opacity to all its descendants, so that one action fades a whole group.
class OpacityAwareNode final : public engine::Node {
public:
    [[nodiscard]] static OpacityAwareNode* create() { return engine::make<OpacityAwareNode>(); }

    void setOpacity(std::uint8_t opacity) override;
};

/// An `engine::NodeLoader`.
struct OpacityAwareNodeLoader final {
    engine::Node* operator()() const { return OpacityAwareNode::create(); }
};
