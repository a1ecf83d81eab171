/*
 * Keeps the one shared table through which scene loading finds the makers of custom node classes
 * by name.
 */
#include "engine/loader/NodeLoader.h"

namespace engine {

NodeLoaderLibrary& NodeLoaderLibrary::shared() {
    static NodeLoaderLibrary library;
    return library;
}

const NodeLoader* NodeLoaderLibrary::find(const std::string& className) const {
    const auto found = _loaders.find(className);
    return found == _loaders.end() ? nullptr : &found->second;
}

} // namespace engine
