/*
 * Finds nodes by walking the running scene in drawing order and noting the visible part of each. A
 * Target holds a test, perhaps a fallback test, containers and an index, and applies them to a
 * fresh look whenever matches() is called. Nothing is remembered between looks, so one Target can
 * be asked again frame after frame while the screen changes.
 */
#include "tests/support/rig/Target.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

namespace test {
namespace {

using engine::Node;
using engine::Rect;

/// Things whose centres are no further apart in height than this stand in one row.
constexpr float rowTolerance = 6;

// Opacity is judged only for labels and sprites. Other nodes stay in the list at zero opacity, and
// the children of a transparent node are still visited.
bool isTransparent(Node& node) {
    return node.getOpacity() == 0 && (dynamic_cast<engine::Label*>(&node) || dynamic_cast<engine::Sprite*>(&node));
}

// Adds nodes from back to front: children with a negative z-order, then the node, then its other
// children. The clip is passed by value, so narrowing it affects this node and its descendants but
// not its siblings.
void collect(Node& node, const engine::Transform& parentToWorld, Rect clip, std::vector<Sighting>& drawn) {
    if (!node.isVisible())
        return;
    if (const auto own = node.getClipRect())
        clip = clip.intersection(*own);
    const auto toWorld = parentToWorld * node.getTransformToParent();
    const auto& children = node.getChildren();
    // One split point is enough only if the children are already sorted by z-order.
    const auto front = std::ranges::find_if(children, [](const auto& child) { return child->getZOrder() >= 0; });
    const auto collectChild = [&](const auto& child) { collect(*child.get(), toWorld, clip, drawn); };

    std::for_each(children.begin(), front, collectChild);
    const Rect box = toWorld.apply(Rect({}, node.getContentSize()));
    // A node without a size has nothing to clip, yet it is kept so that it can be found by name or
    // type and serve as a container.
    if (node.getContentSize().isEmpty())
        drawn.push_back({&node, box});
    else if (box.intersects(clip) && !isTransparent(node))
        drawn.push_back({&node, box.intersection(clip)});
    std::for_each(front, children.end(), collectChild);
}

std::string flattened(std::string words) {
    std::ranges::replace(words, '\n', ' ');
    return words;
}

Target::Test labelWith(const std::string& words, bool whole) {
    return [wanted = flattened(words), whole](Node& node) {
        const auto* label = dynamic_cast<engine::Label*>(&node);
        if (!label)
            return false;
        const auto shown = flattened(label->getString());
        return whole ? shown == wanted : shown.find(wanted) != std::string::npos;
    };
}

bool showsPicture(Node& node, const std::string& name) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    return sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == name;
}

bool isWithin(const Node* node, const std::vector<Sighting>& containers) {
    // The walk starts at the node itself, so a container is within itself.
    for (; node; node = node->getParent())
        if (std::ranges::count(containers, node, &Sighting::node) > 0)
            return true;
    return false;
}

void sortForReading(std::vector<Sighting>& found) {
    // Height grows upwards, so the negated height sorts the top of the screen first.
    const auto depth = [](const Sighting& each) { return -each.area.center().y; };
    std::ranges::stable_sort(found, {}, depth);
    for (auto row = found.begin(); row != found.end();) {
        // A row is measured from its topmost member, not from neighbour to neighbour. With centres
        // at heights 100, 96 and 93 the limit is 94, so the first two form a row and the third
        // starts the next.
        const auto next = std::ranges::upper_bound(row, found.end(), depth(*row) + rowTolerance, {}, depth);
        std::ranges::stable_sort(row, next, {}, [](const Sighting& each) { return each.area.center().x; });
        row = next;
    }
}

} // namespace

std::vector<Sighting> lookAtScreen() {
    std::vector<Sighting> drawn;
    const auto& director = engine::Director::shared();
    if (auto* scene = director.getRunningScene())
        collect(*scene, {}, Rect({}, director.getWinSize()), drawn);
    // Collected from back to front, so reversing puts the topmost first.
    std::ranges::reverse(drawn);
    return drawn;
}

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

Target::Target(std::string description, Test test, Where where)
    : _description(std::move(description)), _test(std::move(test)), _where(where) {}

// With labels "Play" and "Play again" on the screen, "Play" finds just the first. "again" has no
// exact match and finds the second through the fallback.
Target::Target(const std::string& words, Where where)
    : _description('"' + words + '"'), _fallback(labelWith(words, false)), _where(where) {
    _test = [words, reads = labelWith(words, true)](Node& node) {
        return node.getName() == words || reads(node) || showsPicture(node, words);
    };
}

// Compares addresses, so a null node matches nothing.
Target::Target(Node* node, Where where)
    : _description(node ? "the given " + className(typeid(*node)) : "a null node"),
      _test([node](Node& each) { return &each == node; }), _where(where) {}

Target Target::in(const Target& container) const {
    Target narrower = *this;
    // Containers add up: a match must lie within every one of them. Each is a copy that keeps its
    // own index and containers.
    narrower._containers.push_back(container);
    narrower._description += " in " + container._description;
    return narrower;
}

Target Target::nth(std::size_t index) const {
    Target narrower = *this;
    narrower._index = index;
    narrower._description += fmt::format(" [{}]", index);
    return narrower;
}

std::vector<Sighting> Target::matches() const {
    // The containers are applied before the fallback is considered, so an exact match elsewhere on
    // the screen does not prevent a looser one inside the container.
    auto found = passing(_test);
    if (found.empty() && _fallback)
        found = passing(_fallback);
    if (!_index)
        return found;
    sortForReading(found);
    // An index past the end gives no match rather than an error, so waiting for the third of a
    // list goes on until it has three.
    return *_index < found.size() ? std::vector{found[*_index]} : std::vector<Sighting>();
}

std::vector<Sighting> Target::passing(const Test& test) const {
    auto found = lookAtScreen();
    std::erase_if(found, [&](const Sighting& each) { return !test(*each.node); });
    // The container's matches are captured once for each pass over the list, not looked up again
    // for every node.
    for (const auto& container : _containers)
        std::erase_if(found,
                      [outer = container.matches()](const Sighting& each) { return !isWithin(each.node, outer); });
    return found;
}

Target text(const std::string& part, Where where) {
    return {"a text with \"" + part + '"', labelWith(part, false), where};
}

Target exactText(const std::string& whole, Where where) {
    return {"the text \"" + whole + '"', labelWith(whole, true), where};
}

Target named(const std::string& name, Where where) {
    return {"the node " + name, [name](Node& node) { return node.getName() == name; }, where};
}

Target picture(const std::string& frameOrFile, Where where) {
    return {"the picture " + frameOrFile, [frameOrFile](Node& node) { return showsPicture(node, frameOrFile); }, where};
}

Target tagged(int tag, Where where) {
    return {fmt::format("tag {}", tag), [tag](Node& node) { return node.getTag() == tag; }, where};
}

} // namespace test
