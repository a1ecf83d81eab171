#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows, as large as the window.
class Scene : public Node {
public:
    Scene();
    [[nodiscard]] static Scene* create() { return make<Scene>(); }
};

} // namespace engine
