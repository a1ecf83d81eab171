/*
 * Fills in the expressions that attribute values hold in braces. Substitution copies the plain
 * text and replaces each braced part by a variable's text or, failing that, by the result of a
 * small recursive descent calculator. The calculator's methods call one another from the loosest
 * binding to the tightest and eat the same remaining text from the front. Errors leave as
 * exceptions, so a caller gets the whole result or none.
 */
#include "engine/loader/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::loader {
namespace {

// Keeps a view and a reference, so the text and the variables must outlive it.
class Arithmetic final {
public:
    Arithmetic(std::string_view text, const Variables& variables) : _rest(text), _variables(variables) {}

    double evaluate() {
        const double value = comparison();
        if (!_rest.empty())
            throw ExpressionError(fmt::format("unexpected \"{}\"", _rest));
        // Floating-point division by zero does not throw but gives an infinity or a NaN, which is
        // caught here.
        if (!std::isfinite(value))
            throw ExpressionError("division by zero");
        return value;
    }

private:
    // Skips spaces even when the symbol does not match, which is why no other method has to deal
    // with them.
    bool accept(std::string_view symbol) {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        if (!_rest.starts_with(symbol))
            return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    // Gives 1 or 0 for a comparison. Comparisons do not chain: a second one is left over and
    // refused as unexpected.
    double comparison() {
        const double left = sum();
        if (accept("=="))
            return left == sum();
        if (accept(">"))
            return left > sum();
        return left;
    }

    // Works from left to right, so 10-4-3 is 3.
    double sum() {
        for (double value = product();;) {
            if (accept("+"))
                value += product();
            else if (accept("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            // The double slash must be tried before the single one, which would match its first
            // half. It rounds down, so -7//2 is -4, while the remainder keeps the sign of the left
            // side: -7%3 is -1.
            if (accept("*"))
                value *= factor();
            else if (accept("//"))
                value = std::floor(value / factor());
            else if (accept("/"))
                value /= factor();
            else if (accept("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (accept("-"))
            return -factor();
        if (accept("(")) {
            const double value = comparison();
            if (!accept(")"))
                throw ExpressionError("missing \")\"");
            return value;
        }
        std::size_t length = 0;
        while (length < _rest.size() && isWordCharacter(_rest[length]))
            ++length;
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return valueOf(word);
    }

    static bool isWordCharacter(char character) {
        // The cast is needed because isalnum is undefined for negative values.
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
    }

    [[nodiscard]] double valueOf(std::string_view word) const {
        const auto variable = _variables.find(word);
        const std::string_view text = variable == _variables.end() ? word : variable->second;
        double value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole text must be a number, so a variable holding 12px is refused.
        if (error != std::errc() || end != text.end())
            throw ExpressionError(fmt::format("\"{}\" is neither a number nor a variable that holds one", word));
        return value;
    }

    std::string_view _rest;
    const Variables& _variables;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
    // A lone variable is returned as text and need not be a number.
    if (const auto variable = variables.find(expression); variable != variables.end())
        return variable->second;
    // Adding zero turns a negative zero into one that prints as "0".
    return fmt::format("{:.10g}", Arithmetic(expression, variables).evaluate() + 0.0);
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // For a doubled brace the second one serves as the end: in "a{{b" the rest is "{b", one
        // brace is written and "b" remains.
        const std::size_t close = text.starts_with('{') ? 0 : text.find('}');
        if (close == std::string_view::npos)
            throw ExpressionError("missing \"}\"");
        result += text.starts_with('{') ? "{" : evaluate(text.substr(0, close), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string escaped(std::string text) {
    // Steps over both braces, or the one just inserted would be doubled again. Closing braces need
    // no change, as substitution copies them outside an expression.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 2))
        text.insert(at, 1, '{');
    return text;
}

} // namespace engine::loader
