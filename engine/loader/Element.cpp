#include "engine/loader/Element.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace engine::loader {
namespace {

// Far beyond any screen, and small enough for a tag or a count to fit an int.
constexpr float largestNumber = 1e9f;

} // namespace

void Place::report(const std::string& problem) const {
    logError("%s:%d: %s", file, line, problem);
}

void Element::set(Attribute attribute) {
    take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Element::Attribute> Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute attribute = std::move(*found);
    attributes.erase(found);
    if (attribute.value.empty())
        return std::nullopt;
    return attribute;
}

std::string Element::takeText(std::string_view name, const std::string& fallback) {
    const auto attribute = take(name);
    return attribute ? attribute->value : fallback;
}

float Element::takeNumber(std::string_view name, float fallback) {
    const auto attribute = take(name);
    if (!attribute)
        return fallback;
    const auto number = parseNumber(attribute->value);
    if (!number)
        reportValue(*attribute, "a number");
    return number.value_or(fallback);
}

bool Element::takeFlag(std::string_view name, bool fallback) {
    const auto attribute = take(name);
    if (!attribute)
        return fallback;
    if (attribute->value == "true" || attribute->value == "1")
        return true;
    if (attribute->value == "false" || attribute->value == "0")
        return false;
    reportValue(*attribute, "true or false");
    return fallback;
}

void Element::reportLeftovers() const {
    for (const Attribute& attribute : attributes)
        attribute.place.report(fmt::format("<{}> has no attribute \"{}\"", kind, attribute.name));
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string_view part = text.substr(start, end - start);
        part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        parts.emplace_back(part.substr(0, part.find_last_not_of(' ') + 1));
        start = end + 1;
    }
    return parts;
}

std::optional<float> parseNumber(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc() && end == text.end() && value >= -largestNumber && value <= largestNumber)
        return value;
    return std::nullopt;
}

void reportValue(const Element::Attribute& attribute, std::string_view expected) {
    attribute.place.report(fmt::format("{}=\"{}\": expected {}", attribute.name, attribute.value, expected));
}

} // namespace engine::loader
