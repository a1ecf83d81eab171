#pragma once

#include "engine/scene/Node.h"

#include <type_traits>

namespace engine {
class Label;
} // namespace engine

/// The one way to reach a scene file's node by its tag. A file that lacks the node, or holds another kind of node
/// under that tag, is logged with the file and the tag and gives null, so that a screen goes on without the node
/// rather than fall over a file that was edited by hand. A null parent gives null quietly: its own absence has been
/// logged where it was looked up.
[[nodiscard]] engine::Node* sceneChild(const engine::Node* parent, int tag);
void reportWrongSceneNode(const engine::Node& parent, int tag);
void reportMissingName(const engine::Node& parent, const std::string& name);

template <class T>
[[nodiscard]] T* sceneChild(const engine::Node* parent, int tag) {
    engine::Node* node = sceneChild(parent, tag);
    auto* typed = dynamic_cast<T*>(node);
    if (node && !typed)
        reportWrongSceneNode(*parent, tag);
    return typed;
}

/// The same for the first descendant of that name, of that kind.
template <class T = engine::Node>
[[nodiscard]] T* sceneDescendant(const engine::Node& parent, const std::string& name) {
    auto* typed = dynamic_cast<T*>(parent.findByName(name));
    if (!typed)
        reportMissingName(parent, name);
    return typed;
}

/// A bare node of that kind, to stand in for one that a scene file lacks where code must have something to act on;
/// null for a kind that cannot be made bare. Nothing is looked for in it, so nothing more is logged.
engine::RefPtr<engine::Label> labelStandIn();
void markStandIn(engine::Node& node);
template <class T>
[[nodiscard]] engine::RefPtr<T> standInNode() {
    engine::RefPtr<T> made;
    if constexpr (std::is_same_v<T, engine::Label>)
        made = labelStandIn();
    else if constexpr (!std::is_default_constructible_v<T>)
        return nullptr;
    else if constexpr (requires(T & node) { node.init(); })
        made = engine::make<T>();
    else
        made = engine::RefPtr<T>(new T());
    if (made)
        markStandIn(*made);
    return made;
}

/// As `sceneChild`, for code that holds on to the node it acts on: a missing one is logged once and replaced by a
/// hidden stand-in under that tag, which lives as long as the parent.
template <class T = engine::Node>
T& sceneChildOrStandIn(engine::Node& parent, int tag) {
    static_assert(std::is_default_constructible_v<T> || std::is_same_v<T, engine::Label>);
    if (T* found = sceneChild<T>(&parent, tag))
        return *found;
    const engine::RefPtr<T> made = standInNode<T>();
    made->setVisible(false);
    parent.addChild(made, 0, tag);
    return *made;
}

/// The commonest uses of a tagged node, which do nothing when it is missing.
void setChildVisible(const engine::Node* parent, int tag, bool visible);
void setChildText(const engine::Node* parent, int tag, const std::string& text);
