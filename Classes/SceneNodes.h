#pragma once

#include "engine/scene/Node.h"

/// The one way to reach a scene file's node by its tag. A file that lacks the node, or holds another kind of node
/// under that tag, is logged with the file and the tag and gives null, so that a screen goes on without the node
/// rather than fall over a file that was edited by hand. A null parent gives null quietly: its own absence has been
/// logged where it was looked up.
[[nodiscard]] engine::Node* sceneChild(const engine::Node* parent, int tag);
void reportWrongSceneNode(const engine::Node& parent, int tag);

template <class T>
[[nodiscard]] T* sceneChild(const engine::Node* parent, int tag) {
    engine::Node* node = sceneChild(parent, tag);
    auto* typed = dynamic_cast<T*>(node);
    if (node && !typed)
        reportWrongSceneNode(*parent, tag);
    return typed;
}

/// The commonest uses of a tagged node, which do nothing when it is missing.
void setChildVisible(const engine::Node* parent, int tag, bool visible);
void setChildText(const engine::Node* parent, int tag, const std::string& text);
