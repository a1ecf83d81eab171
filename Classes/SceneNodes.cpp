#include "SceneNodes.h"

#include "engine/core/Log.h"
#include "engine/text/Label.h"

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

void setChildVisible(const Node* parent, int tag, bool visible) {
    if (Node* child = sceneChild(parent, tag))
        child->setVisible(visible);
}

void setChildText(const Node* parent, int tag, const std::string& text) {
    if (auto* label = sceneChild<Label>(parent, tag))
        label->setString(text);
}
