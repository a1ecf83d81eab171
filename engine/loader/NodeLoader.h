#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Node;

/// Makes an autoreleased node of a class that the engine does not know, or null.
using NodeLoader = std::function<Node*()>;

/// The classes that scene files can name with `class="..."`.
class NodeLoaderLibrary final {
public:
    [[nodiscard]] static NodeLoaderLibrary& shared();

    /// Replaces an earlier loader of that name.
    void add(const std::string& className, NodeLoader loader) { _loaders[className] = std::move(loader); }
    /// Null for an unknown class.
    [[nodiscard]] const NodeLoader* find(const std::string& className) const;

private:
    std::map<std::string, NodeLoader> _loaders;
};

} // namespace engine
