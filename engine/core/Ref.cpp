#include "engine/core/Ref.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& pool() {
    // Never destroyed: at exit the things that pooled objects unregister from may be gone already.
    static auto* objects = new std::vector<RefPtr<Ref>>();
    return *objects;
}

} // namespace

void Ref::release() const {
    if (--_references > 0)
        return;
    // A destructor may take a passing hold on its own object; that must not delete it a second time.
    _references = std::numeric_limits<int>::max() / 2;
    delete this;
}

void autorelease(RefPtr<Ref> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // Destructors may autorelease more.
    while (!pool().empty())
        std::exchange(pool(), {});
}

} // namespace engine
