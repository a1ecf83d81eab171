#include "SceneNodes.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

std::string sceneFileOf(const Node& node) {
    const std::string& file = node.getSceneFile();
    return file.empty() ? "a node made in code" : file;
}

} // namespace

Node* sceneChild(const Node* parent, int tag) {
    if (!parent)
        return nullptr;
    Node* child = parent->getChildByTag(tag);
    if (!child)
        logError("%s has no node tagged %d in \"%s\"", sceneFileOf(*parent), tag, parent->getName());
    return child;
}

void reportWrongSceneNode(const Node& parent, int tag) {
    logError("%s has another kind of node tagged %d in \"%s\"", sceneFileOf(parent), tag, parent.getName());
}
