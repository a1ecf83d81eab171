/*
 * Turns the bytes of a scene file into one tree of plain elements and a list of sprite sheets.
 * Declarations are gathered first, imported ones before the file's own, into tables that expansion
 * then only reads. Expansion walks the tree with a scope of variables and appends what each
 * element becomes to an output list: nothing, itself, the turns of a repeat, the content of a slot
 * or the body of a template. Bad attributes and unknown styles are reported at their place and the
 * walk goes on, but a file without exactly one root gives no scene.
 */
#include "engine/loader/Expander.h"

#include "engine/loader/Expression.h"
#include "engine/loader/Source.h"
#include "engine/storage/FileUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace engine::loader {
namespace {

using Elements = std::vector<Element>;

constexpr const char* sceneFolder = "ccbi/";
// Reached only by a template or a style that refers to itself.
constexpr int maxDepth = 24;
constexpr int maxRepeats = 1000;

struct Scope {
    Variables variables;
    /// What the caller of the enclosing template put inside it, until a slot takes it.
    Elements* content = nullptr;
    // Counts the template bodies around an element, not the elements around it.
    int depth = 0;
};

// Comparisons in expressions print as 1 or 0, so they work here directly. Text such as 0.0 counts
// as true.
bool isTrue(const std::string& text) {
    return !text.empty() && text != "0" && text != "false";
}

// A failed expression is reported and leaves an empty value, so a broken "if" drops its element
// while a broken "unless" keeps it.
Element::Attribute resolved(Element::Attribute attribute, const Variables& variables) {
    try {
        attribute.value = substitute(attribute.value, variables);
    } catch (const ExpressionError& error) {
        attribute.place.report(fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
        attribute.value.clear();
    }
    return attribute;
}

// With both "if" and "unless" present, both conditions must let the element through.
bool isWanted(const Element& source, const Variables& variables) {
    return std::ranges::all_of(source.attributes, [&](const Element::Attribute& attribute) {
        if (attribute.name != "if" && attribute.name != "unless")
            return true;
        return isTrue(resolved(attribute, variables).value) == (attribute.name == "if");
    });
}

/// Moves the content meant for the named slot to `out`.
void fillSlot(const std::string& name, Elements& content, Elements& out) {
    Elements others;
    for (Element& element : content) {
        const auto slot = std::ranges::find(element.attributes, "slot", &Element::Attribute::name);
        // An element without a slot attribute belongs to the nameless slot.
        const bool belongs = (slot == element.attributes.end() ? "" : slot->value) == name;
        if (belongs)
            element.take("slot");
        (belongs ? out : others).push_back(std::move(element));
    }
    // What was moved is gone from the content, so a second slot of the same name finds nothing and
    // the caller can report what no slot took.
    content = std::move(others);
}

class Expander final {
public:
    // Good for one call per object, since the sheets are moved out at the end.
    std::optional<ExpandedScene> run(std::string_view bytes, const std::string& name) {
        auto source = parseSource(bytes, name);
        if (!source)
            return std::nullopt;
        if (source->kind != "scene") {
            source->place.report("the outermost element must be <scene>");
            return std::nullopt;
        }
        // Must come before expansion, which looks up styles, templates and constants but adds
        // none.
        collectDeclarations(*source);
        // From here on the scene is an ordinary element of the kind that its type names, so it may
        // also be a template.
        source->kind = source->takeText("type", "layer");

        Elements roots;
        expand(*source, {_constants}, roots);
        // A false condition on the scene gives no root, and a template or repeat may give several.
        if (roots.size() != 1) {
            source->place.report("a scene must have exactly one root");
            return std::nullopt;
        }
        return ExpandedScene{std::move(_sheets), std::move(roots.front())};
    }

private:
    /// Imports go first, so that a file's own declarations replace the shared ones wherever they stand.
    void collectDeclarations(Element& file) {
        for (Element& child : file.children)
            if (child.kind == "import")
                importFile(child);
        // Only direct children of the file's outermost element can be declarations; deeper ones
        // are expanded like other elements.
        Elements nodes;
        for (Element& child : file.children)
            if (child.kind != "import" && !declare(child))
                nodes.push_back(std::move(child));
        file.children = std::move(nodes);
    }

    void importFile(Element& declaration) {
        const std::string name = sceneFolder + declaration.takeText("file");
        declaration.reportLeftovers();
        // The name is noted before the file is read, so files that import each other come to an
        // end and a missing file is reported once.
        if (!_imported.insert(name).second)
            return;
        const auto bytes = FileUtils::readQuietly(name);
        if (!bytes)
            return declaration.place.report("cannot read " + name);
        if (auto shared = parseSource(*bytes, name)) {
            // Recursion takes the nested imports first, so at each level the importing file has
            // the last word.
            collectDeclarations(*shared);
            for (const Element& node : shared->children)
                node.place.report(fmt::format("<{}> in an imported file must be inside a <template>", node.kind));
        }
    }

    bool declare(Element& element) {
        if (element.kind == "sheet") {
            // Keeps the sheets in order of first mention, each once.
            if (std::string file = element.takeText("file"); std::ranges::count(_sheets, file) == 0)
                _sheets.push_back(std::move(file));
            element.reportLeftovers();
        } else if (element.kind == "define") {
            // Constants are resolved at once and one by one, so a later one can use an earlier
            // one: a="2" b="{a*3}" stores 6 for b. Redefining a afterwards leaves b at 6.
            for (const auto& constant : element.attributes)
                _constants[constant.name] = resolved(constant, _constants).value;
        } else if (element.kind == "style" || element.kind == "template") {
            // Taken off so that what remains is just a style's attributes or a template's
            // parameters with their defaults.
            const std::string name = element.takeText("name");
            if (name.empty())
                element.place.report(fmt::format("<{}> needs a name", element.kind));
            auto& declared = element.kind == "style" ? _styles : _templates;
            declared[name] = std::move(element);
        } else {
            return false;
        }
        return true;
    }

    /// Gives `target` the attributes of the source's styles and then the source's own.
    void applyAttributes(const Element& source, const Variables& variables, Element& target, int depth = 0) const {
        const auto styles = std::ranges::find(source.attributes, "style", &Element::Attribute::name);
        if (styles != source.attributes.end()) {
            // Styles apply in the order listed, so for "a b" the values of b win over those of a,
            // and the element's own win over both. Their expressions see the variables of the
            // element that uses them, such as those of a repeat.
            for (const std::string& name : splitList(resolved(*styles, variables).value, ' ')) {
                if (const auto style = _styles.find(name); style != _styles.end() && depth < maxDepth)
                    applyAttributes(style->second, variables, target, depth + 1);
                else if (!name.empty())
                    source.place.report(fmt::format("unknown or circular style \"{}\"", name));
            }
        }
        // These three steer the expansion and have no meaning for the finished element.
        for (const auto& attribute : source.attributes)
            if (attribute.name != "style" && attribute.name != "if" && attribute.name != "unless")
                target.set(resolved(attribute, variables));
    }

    void expandChildren(const Element& source, const Scope& scope, Elements& out) const {
        for (const Element& child : source.children)
            expand(child, scope, out);
    }

    // Appends any number of elements to the output, including none. The source stays untouched
    // because a template body or a repeat expands it again.
    void expand(const Element& source, const Scope& scope, Elements& out) const {
        if (!isWanted(source, scope.variables))
            return;
        Element element;
        element.kind = source.kind;
        element.place = source.place;
        applyAttributes(source, scope.variables, element);

        // Goes before the children are expanded, as they need the loop variables and a fresh copy
        // for each turn.
        if (element.kind == "repeat")
            return expandRepeat(element, source, scope, out);
        // Outside a template there is no content to place, and a slot is treated like any other
        // element.
        if (element.kind == "slot" && scope.content) {
            fillSlot(element.takeText("name"), *scope.content, out);
            return element.reportLeftovers();
        }
        // Expanded in the caller's scope before a template is entered, so this content sees the
        // caller's variables and not the template's parameters.
        expandChildren(source, scope, element.children);
        const auto definition = _templates.find(element.kind);
        if (definition == _templates.end())
            out.push_back(std::move(element));
        else if (scope.depth >= maxDepth)
            element.place.report(fmt::format("the template <{}> uses itself", element.kind));
        else
            instantiate(definition->second, element, scope.depth + 1, out);
    }

    void instantiate(const Element& definition, Element& call, int depth, Elements& out) const {
        // Starts from the constants alone: a template sees the caller's variables only through its
        // parameters.
        Scope scope{_constants, &call.children, depth};
        // Parameters are set in turn, so a default can build on an earlier one. With width="100"
        // half="{width/2}", a call with width="60" gets 30 for half.
        for (const auto& parameter : definition.attributes) {
            const auto given = std::ranges::find(call.attributes, parameter.name, &Element::Attribute::name);
            scope.variables[parameter.name] =
                given != call.attributes.end() ? given->value : resolved(parameter, scope.variables).value;
            call.take(parameter.name);
        }

        // The other attributes go to the first element before that is expanded, as it may be a template too.
        Elements body = definition.children;
        // Skips elements whose condition fails, so the call's attributes land on one that will be
        // expanded.
        const auto first = std::ranges::find_if(body, [&](const Element& e) { return isWanted(e, scope.variables); });
        if (first == body.end())
            return;
        // The values are already resolved and will be resolved again with the body, so their
        // braces are doubled first. A slot attribute travels this way too, which lets a template
        // call be placed in a slot of an outer template.
        for (auto& attribute : call.attributes) {
            attribute.value = escaped(attribute.value);
            first->set(std::move(attribute));
        }
        // The output may already hold siblings from before this call.
        const std::size_t start = out.size();
        for (const Element& element : body)
            expand(element, scope, out);

        // If the body has no nameless slot, unnamed content goes into the first element made. If
        // it has one, that slot has emptied this part already.
        if (out.size() > start)
            fillSlot("", call.children, out[start].children);
        // What is left named a slot that the body did not reach, or the body made no element to
        // hold it.
        for (const Element& unplaced : call.children)
            unplaced.place.report(fmt::format("<{}> has no slot for this element", call.kind));
    }

    // The scope is a copy, so loop variables end with the repeat.
    void expandRepeat(Element& repeat, const Element& source, Scope scope, Elements& out) const {
        const auto each = repeat.take("each");
        const auto values = each ? splitList(each->value) : std::vector<std::string>();
        // Several names split each value: as="id:label" with each="1:One,2:Two" gives id 1 and
        // label One on the first turn.
        const auto valueNames = splitList(repeat.takeText("as", "it"), ':');
        const std::string index = repeat.takeText("index", "i");
        // Defaults to one turn per value. A larger count starts over, so three values and a count
        // of 5 give the first two again.
        const int count = static_cast<int>(repeat.takeNumber("count", static_cast<float>(values.size())));
        const int from = static_cast<int>(repeat.takeNumber("from", 0));
        const int columns = static_cast<int>(repeat.takeNumber("columns", 0));
        const int rows = static_cast<int>(repeat.takeNumber("rows", 0));
        const auto step = splitList(repeat.takeText("step", "0,0"));
        const auto stepX = parseNumber(step.front());
        const auto stepY = parseNumber(step.back());
        repeat.reportLeftovers();
        if (count < 0 || count > maxRepeats || step.size() != 2 || !stepX || !stepY)
            return repeat.place.report(fmt::format("<repeat> takes a count up to {} and a step as x,y", maxRepeats));

        for (int turn = 0; turn < count; ++turn) {
            // Columns win over rows if both are given. Turn 5 is column 2, row 1 with columns="3",
            // but column 1, row 2 with rows="3". With neither, both equal the turn, so the step
            // alone sets the direction.
            const int column = columns > 0 ? turn % columns : rows > 0 ? turn / rows : turn;
            const int row = columns > 0 ? turn / columns : rows > 0 ? turn % rows : turn;
            scope.variables[index] = std::to_string(from + turn);
            // Without a grid, the col and row of an enclosing repeat stay visible.
            if (columns > 0 || rows > 0) {
                scope.variables["col"] = std::to_string(column);
                scope.variables["row"] = std::to_string(row);
            }
            if (each) {
                auto parts = splitList(values[turn % values.size()], ':');
                // Missing parts become empty text and surplus ones are dropped.
                parts.resize(valueNames.size());
                for (std::size_t part = 0; part < parts.size(); ++part)
                    scope.variables[valueNames[part]] = parts[part];
            }
            const std::size_t start = out.size();
            expandChildren(source, scope, out);
            // Moves everything this turn made. Shifts add up, so nested repeats and positions of
            // their own combine.
            for (std::size_t made = start; made < out.size(); ++made) {
                out[made].shiftX += static_cast<float>(column) * *stepX;
                out[made].shiftY += static_cast<float>(row) * *stepY;
            }
        }
    }

    std::set<std::string> _imported;
    std::vector<std::string> _sheets;
    Variables _constants;
    // Kept unexpanded, since their expressions depend on where they are used.
    std::map<std::string, Element> _styles;
    std::map<std::string, Element> _templates;
};

} // namespace

// A fresh object per scene, so no declaration carries over to the next one.
std::optional<ExpandedScene> expandScene(std::string_view bytes, const std::string& name) {
    return Expander().run(bytes, name);
}

} // namespace engine::loader
