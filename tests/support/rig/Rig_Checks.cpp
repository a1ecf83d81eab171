/*
 * Ends a journey, either early through fail() or in order through the closing checks, and reports
 * what went wrong to GoogleTest. A failure gathers the layers, texts, requests, log and a picture
 * of the screen into its message before it throws. checkLog() compares the logged errors with
 * those expected or allowed, and takes into account whether fail() has run.
 */
#include "tests/support/rig/Rig.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

namespace test {
namespace {

using Texts = std::vector<std::string>;

constexpr std::size_t logLinesShown = 20;
constexpr std::size_t requestsShown = 12;

// Asking for 20 of 3 lines gives all 3. The span only refers to the lines, so they must outlive
// it.
std::span<const std::string> tail(const Texts& lines, std::size_t count) {
    return std::span(lines).last(std::min(count, lines.size()));
}

bool holdsAny(const std::string& line, const Texts& parts) {
    return std::ranges::any_of(parts, [&](const auto& part) { return line.find(part) != std::string::npos; });
}

} // namespace

std::filesystem::path Rig::failurePicture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "rig";
    // Parameterised tests have a slash in their names, which would otherwise be read as a folder.
    std::ranges::replace(name, '/', '-');
    return std::filesystem::path(MERROWDALE_GALLERY) / "failures" / (name + ".png");
}

// Never returns: the exception unwinds the journey, so callers may rely on what they checked
// before. The screen is described only while the game runs.
void Rig::fail(const std::string& message, Where where) {
    _failed = true;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message << (_running ? describeScreen() : "");
    throw std::runtime_error("The journey cannot go on");
}

std::string Rig::describeScreen() {
    Texts layers;
    std::set<std::string> names;
    for (const auto& [node, area] : lookAtScreen()) {
        if (const auto type = className(typeid(*node));
            dynamic_cast<engine::Layer*>(node) && !type.starts_with("engine::"))
            layers.push_back(type);
        if (!node->getName().empty())
            names.insert(node->getName());
    }
    Texts commands;
    for (const auto& request : wire.requests())
        commands.push_back(request.command().empty() ? request.path : request.command());
    const auto dialog = java().dialog();
    std::filesystem::create_directories(failurePicture().parent_path());
    engine::Director::shared().saveFrame(failurePicture());
    return fmt::format("\n  layers: {}{}\n  texts: {}\n  names: {}\n  dialog: {}\n  last requests: {}\n  picture: {}"
                       "\n  log:\n    {}",
                       fmt::join(layers, ", "), isLoading() ? " (loading)" : "", visibleTexts(), fmt::join(names, " "),
                       dialog ? fmt::format("{}: {} {}", dialog->title, dialog->message, dialog->buttons) : "none",
                       fmt::join(tail(commands, requestsShown), " "), failurePicture().string(),
                       fmt::join(tail(log.lines(), logLinesShown), "\n    "));
}

void Rig::checkEnd() {
    auto& director = engine::Director::shared();
    // frame() updates the director only while it is animating, so without this the wait below
    // could pass frames in which nothing moves.
    if (!director.isAnimating())
        toForeground();
    // A held request or an open dialog also ends the wait, since either can keep the indicator up
    // until the test acts.
    waitUntil("the loading indicator to go, with nothing in flight",
              [this] { return !isLoading() || wire.isHolding() || java().dialog(); });
    director.draw();
}

void Rig::checkLog() const {
    const auto errors = log.errors();
    // The set reports an error that was logged many times only once.
    for (const auto& error : std::set(errors.begin(), errors.end()))
        if (!holdsAny(error, _expectedErrors) && !holdsAny(error, _allowedErrors))
            ADD_FAILURE() << "Unexpected error: " << error;
    // Expected errors must come, whereas allowed ones may stay away. After fail() their absence is
    // not reported, as the journey was cut short.
    for (const auto& part : _expectedErrors)
        if (!_failed && std::ranges::none_of(errors, [&](const auto& error) { return holdsAny(error, {part}); }))
            ADD_FAILURE() << "The expected error did not come: " << part;
}

} // namespace test
