#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::loader {

/// Where something was written.
struct Place final {
    std::string file;
    int line = 0;

    void report(const std::string& problem) const;
};

/// An element of a scene file once styles, templates and repeats are resolved. Its attributes are taken one by one,
/// so that those left over are the ones nobody understood.
struct Element final {
    struct Attribute {
        std::string name;
        std::string value;
        Place place;
    };

    /// Replaces an attribute of the same name.
    void set(Attribute attribute);
    /// Removes the attribute. An empty one counts as absent, which lets a template leave things out.
    std::optional<Attribute> take(std::string_view name);
    std::string takeText(std::string_view name, const std::string& fallback = {});
    float takeNumber(std::string_view name, float fallback);
    bool takeFlag(std::string_view name, bool fallback);
    void reportLeftovers() const;

    std::string kind;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// What the repeats around it add to its position.
    float shiftX = 0;
    float shiftY = 0;
};

/// The comma-separated parts, without the spaces around them.
[[nodiscard]] std::vector<std::string> splitList(std::string_view text, char separator = ',');
[[nodiscard]] std::optional<float> parseNumber(std::string_view text);
/// Reports an attribute that is not what it should be, as in "expected a number".
void reportValue(const Element::Attribute& attribute, std::string_view expected);

} // namespace engine::loader
