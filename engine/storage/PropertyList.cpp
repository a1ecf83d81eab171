/*
 * Turns an XML property list into a tree of `Value` objects. `read` fetches the bytes and passes
 * them to `parse`, which converts the first element inside "plist". `toValue` calls `toDictionary`
 * and `toArray`, which call it back for their children with a depth one greater.
 */
#include "engine/storage/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// Lists are downloaded too, and must not be able to exhaust the stack.
constexpr int maxDepth = 64;

Value toValue(pugi::xml_node element, int depth);

Value toDictionary(pugi::xml_node element, int depth) {
    Value::Dictionary members;
    // A member's value is the element right after its key. A null one is left out, so `contains`
    // is false for it.
    for (const pugi::xml_node key : element.children("key"))
        if (Value member = toValue(key.next_sibling(), depth + 1); !member.isNull())
            members.insert_or_assign(key.child_value(), std::move(member));
    return Value(std::move(members));
}

Value toArray(pugi::xml_node element, int depth) {
    Value::Array items;
    // Unlike in dictionaries, null items are kept, so that the others hold their positions.
    for (const pugi::xml_node child : element.children())
        items.push_back(toValue(child, depth + 1));
    return Value(std::move(items));
}

Value toValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The root has depth 0, so a container at depth 64 is still converted but its children become
    // null.
    if (depth > maxDepth)
        return {};
    if (kind == "dict")
        return toDictionary(element, depth);
    if (kind == "array")
        return toArray(element, depth);
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    // Borrows the text parsing of `Value`; unreadable digits give 0.
    if (kind == "integer" || kind == "real")
        return Value(Value(element.child_value()).asDouble());
    if (kind == "string" || kind == "date" || kind == "data")
        return Value(element.child_value());
    return {};
}

} // namespace

Value PropertyList::read(const std::string& name) {
    const auto bytes = FileUtils::read(name);
    return bytes ? parse(*bytes, name) : Value();
}

Value PropertyList::parse(std::string_view bytes, const std::string& name) {
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(bytes.data(), bytes.size());
    // Without a "plist" element pugixml hands on null nodes, whose empty name ends as a null
    // value.
    Value root = wellFormed ? toValue(document.child("plist").first_child(), 0) : Value();
    if (root.isNull())
        logError("%s is not a property list", name);
    return root;
}

} // namespace engine
