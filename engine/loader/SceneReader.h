#pragma once

#include "engine/loader/NodeLoader.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;
struct Size;

/// Whoever a scene file is read for: it receives the named nodes and supplies the buttons' handlers.
class SceneOwner {
public:
    using Handler = std::function<void(Node* sender)>;

    virtual ~SceneOwner() = default;

    /// False for a name that the owner does not know. The node is complete, children included.
    virtual bool assignMember(const std::string& name, Node* node) = 0;
    /// Both give an empty handler for a name that the owner does not know.
    [[nodiscard]] virtual Handler resolveMenuSelector(const std::string& name) = 0;
    [[nodiscard]] virtual Handler resolveControlSelector(const std::string& name) = 0;
};

/// Builds nodes from a scene file; docs/scenes.md describes the format. Every mistake in a file is logged with its
/// line, and the rest is still built.
class SceneReader final {
public:
    SceneReader() = delete;

    /// The autoreleased root, or null when the bytes are not a scene. The name is only for the log.
    [[nodiscard]] static Node* read(std::string_view bytes, const std::string& name, SceneOwner* owner,
                                    const Size& parentSize);
    /// The name is resolved by `FileUtils`.
    [[nodiscard]] static Node* readFile(const std::string& name, SceneOwner* owner, const Size& parentSize);
};

} // namespace engine
