#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>
#include <vector>

namespace test {

using Where = std::source_location;

/// A node that is on the screen, and the part of the screen that it takes up.
struct Sighting final {
    engine::Node* node;
    engine::Rect area;
};

/// Everything on the screen, the topmost first. What is hidden, clipped away, outside the window or a fully
/// transparent text or picture is left out; what merely lies under a popup is not.
[[nodiscard]] std::vector<Sighting> lookAtScreen();

[[nodiscard]] std::string className(const std::type_info& type);

/// Describes something on the screen.
class Target final {
public:
    using Test = std::function<bool(engine::Node&)>;

    /// A label of just that text, a node of that name or a sprite of that picture; failing those, a label that holds
    /// the text.
    Target(const std::string& words, Where where = Where::current());
    Target(const char* words, Where where = Where::current()) : Target(std::string(words), where) {}
    Target(engine::Node* node, Where where = Where::current());
    template <class T>
    Target(const engine::RefPtr<T>& node, Where where = Where::current()) : Target(node.get(), where) {}
    Target(std::string description, Test test, Where where = Where::current());

    /// Only those that are, or lie below, a match of the other.
    [[nodiscard]] Target in(const Target& container) const;
    /// One of several, counted from 0 in reading order: by rows from the top, then from the left.
    [[nodiscard]] Target nth(std::size_t index) const;

    /// The topmost first.
    [[nodiscard]] std::vector<Sighting> matches() const;
    [[nodiscard]] const std::string& description() const { return _description; }
    [[nodiscard]] const Where& where() const { return _where; }

private:
    [[nodiscard]] std::vector<Sighting> passing(const Test& test) const;

    std::string _description;
    Test _test;
    Test _fallback;
    std::vector<Target> _containers;
    std::optional<std::size_t> _index;
    Where _where;
};

/// A label that holds the text. Line breaks read as spaces.
[[nodiscard]] Target text(const std::string& part, Where where = Where::current());
[[nodiscard]] Target exactText(const std::string& whole, Where where = Where::current());
[[nodiscard]] Target named(const std::string& name, Where where = Where::current());
[[nodiscard]] Target picture(const std::string& frameOrFile, Where where = Where::current());
[[nodiscard]] Target tagged(int tag, Where where = Where::current());

template <class T>
[[nodiscard]] Target ofType(Where where = Where::current()) {
    return {className(typeid(T)), [](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }, where};
}

} // namespace test
