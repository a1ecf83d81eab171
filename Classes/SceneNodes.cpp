#include "SceneNodes.h"

#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

using namespace engine;

namespace {

const std::string standInName = "(stand-in)";

/// Says where a tagged node was looked for: the scene file, and the parent where it has a name.
std::string lack(const Node& parent, const char* what, int tag) {
    const std::string& file = parent.getSceneFile();
    std::string line = fmt::format("{} has {} tagged {}", file.empty() ? "a node made in code" : file, what, tag);
    if (!parent.getName().empty())
        line += fmt::format(" under \"{}\"", parent.getName());
    return line;
}

} // namespace

Node* sceneChild(const Node* parent, int tag) {
    if (!parent)
        return nullptr;
    Node* child = parent->getChildByTag(tag);
    if (!child && parent->getName() != standInName)
        logError("%s", lack(*parent, "no node", tag));
    return child;
}

RefPtr<Label> labelStandIn() {
    return RefPtr<BitmapLabel>(new BitmapLabel());
}

void markStandIn(Node& node) {
    node.setName(standInName);
}

void reportWrongSceneNode(const Node& parent, int tag) {
    logError("%s", lack(parent, "another kind of node", tag));
}

// sceneDescendant also comes here when its cast fails, so the name may exist on a node of another
// kind.
void reportMissingName(const Node& parent, const std::string& name) {
    const std::string& file = parent.getSceneFile();
    logError("%s has no node named %s", file.empty() ? "a node made in code" : file, name);
}

void setChildVisible(const Node* parent, int tag, bool visible) {
    if (Node* child = sceneChild(parent, tag))
        child->setVisible(visible);
}

void setChildText(const Node* parent, int tag, const std::string& text) {
    // A node that is not a Label is logged by the typed sceneChild and left unchanged.
    if (auto* label = sceneChild<Label>(parent, tag))
        label->setString(text);
}
