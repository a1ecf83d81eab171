/*
 * Turns each reported figure into a row of text with its verdict, kept for the whole run under the
 * figure's name. printFigures lists the rows in the order of their names and tells whether all
 * targets were met, which also holds when there are no rows.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace bench {
namespace {

struct Row {
    std::string figure;
    std::string target;
    bool met = false;
};

std::map<std::string, Row> rows;

std::string withUnit(double value, const std::string& unit) {
    // Three significant digits would turn 1234 into 1.23e+03, so from 100 on whole numbers are
    // printed.
    constexpr double noDecimalsFrom = 100;
    return value < noDecimalsFrom ? fmt::format("{:.3g} {}", value, unit) : fmt::format("{:.0f} {}", value, unit);
}

} // namespace

void reportAtMost(const std::string& name, double figure, double target, const std::string& unit) {
    rows[name] = {withUnit(figure, unit), "at most " + withUnit(target, unit), figure <= target};
}

void reportAtLeast(const std::string& name, double figure, double target, const std::string& unit) {
    rows[name] = {withUnit(figure, unit), "at least " + withUnit(target, unit), figure >= target};
}

bool printFigures() {
    fmt::print("\n");
    for (const auto& [name, row] : rows)
        fmt::print("{:<64} {:<16} {:<24} {}\n", name, row.figure, row.target, row.met ? "ok" : "MISSED");
    return std::ranges::all_of(rows, [](const auto& entry) { return entry.second.met; });
}

double Samples::medianMilliseconds() {
    // Needs at least one sample, or at() throws. Of an even number the upper middle one counts:
    // the third of 4.
    std::ranges::sort(_milliseconds);
    return _milliseconds.at(_milliseconds.size() / 2);
}

} // namespace bench
