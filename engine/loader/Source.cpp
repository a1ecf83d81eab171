/*
 * Turns XML into an Element tree in which elements and attributes carry a line number. pugixml
 * gives byte offsets, so one Converter walks the tree in document order and counts the line ends
 * between one offset and the next. A syntax error is placed by the same counter.
 */
#include "engine/loader/Source.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine::loader {
namespace {

class Converter final {
public:
    Converter(std::string_view bytes, const std::string& name) : _bytes(bytes), _place{name, 1} {}

    /// Offsets come in document order, so each line end is counted once.
    const Place& advanceTo(std::ptrdiff_t offset) {
        // An offset behind the last one, or pugixml's -1 for an unknown place, counts nothing and
        // leaves the line as it was.
        const auto end = std::clamp<std::ptrdiff_t>(offset, _offset, std::ssize(_bytes));
        _place.line += static_cast<int>(std::count(_bytes.begin() + _offset, _bytes.begin() + end, '\n'));
        _offset = end;
        return _place;
    }

    Element convert(pugi::xml_node node) {
        Element element;
        element.kind = node.name();
        element.place = advanceTo(node.offset_debug());
        // pugixml keeps no offsets for attributes, so each takes the line of its tag.
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child));
            else
                advanceTo(child.offset_debug()).report("stray text; a label takes its text as text=\"...\"");
        }
        return element;
    }

private:
    std::string_view _bytes;
    Place _place;
    std::ptrdiff_t _offset = 0;
};

} // namespace

std::optional<Element> parseSource(std::string_view bytes, const std::string& name) {
    Converter converter(bytes, name);
    pugi::xml_document document;
    // The default options drop comments and blank text, so a child that is not an element is real
    // text or CDATA.
    const auto result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        converter.advanceTo(result.offset).report(result.description());
        return std::nullopt;
    }
    return converter.convert(document.document_element());
}

} // namespace engine::loader
