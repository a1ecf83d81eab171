/*
 * Sizes a node to the window, placed by its corner but scaled about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(Director::shared().getWinSize());
    setAnchorPoint({0.5, 0.5});
    setIgnoreAnchorForPosition(true);
}

} // namespace engine
