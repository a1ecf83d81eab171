/*
 * Answers questions about what the game shows, plays and records, either at once or after letting
 * frames pass until the answer is there. Looks at the screen go through Target::matches(), so they
 * see only what is drawn at that moment. The waiting methods hand a condition to waitUntil(),
 * which fails the test when time runs out.
 */
#include "tests/support/rig/Rig.h"

#include "AppDelegate.h"
#include "MainScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <sstream>

namespace test {
namespace {

std::vector<std::string> textsOf(const Target& labels) {
    std::vector<std::string> texts;
    // The cast relies on the callers passing only targets made by ofType<engine::Label>(), whose
    // test has already checked the type.
    for (const auto& sighting : labels.matches())
        if (const auto& shown = static_cast<engine::Label*>(sighting.node)->getString(); !shown.empty())
            texts.push_back(shown);
    return texts;
}

} // namespace

engine::Node* Rig::find(const Target& target) const {
    const auto found = target.matches();
    return found.empty() ? nullptr : found.front().node;
}

std::vector<std::string> Rig::visibleTexts() const {
    return textsOf(ofType<engine::Label>());
}

std::vector<std::string> Rig::textsIn(const Target& container) const {
    return textsOf(ofType<engine::Label>().in(container));
}

std::string Rig::textOf(const Target& target) {
    // The found node itself becomes the container, so other matches of the target add no texts. A
    // label counts as lying within itself, and a node without any text gives an empty string.
    const auto texts = textsIn(&waitFor(target));
    return texts.empty() ? "" : texts.front();
}

bool Rig::isLoading() const {
    // Before the launch, or without a main scene, nothing counts as loading.
    return _running && AppDelegate::getMainScene() && AppDelegate::getMainScene()->isLoading();
}

// The condition stores the node it finds. waitUntil() returns only once that is not null, as
// running out of time throws, so the reference is valid on return.
engine::Node& Rig::waitFor(const Target& target, double seconds) {
    engine::Node* found = nullptr;
    waitUntil(
        target.description(), [&] { return (found = find(target)) != nullptr; }, seconds, target.where());
    return *found;
}

void Rig::waitForText(const std::string& part, double seconds, Where where) {
    waitFor(text(part, where), seconds);
}

void Rig::waitUntilGone(const Target& target, double seconds) {
    waitUntil(
        target.description() + " to go", [&] { return !sees(target); }, seconds, target.where());
}

void Rig::screenshot(const std::string& name) {
    // The name may contain folders: "shop/open" in SD is saved as shop/open-sd.png, beside the
    // picture of the other resolution.
    const auto file =
        std::filesystem::path(MERROWDALE_GALLERY) / (name + (_resolution == Resolution::SD ? "-sd.png" : ".png"));
    std::filesystem::create_directories(file.parent_path());
    engine::Director::shared().saveFrame(file);
}

JavaDialog Rig::waitForDialog(Where where) {
    waitUntil(
        "a Java dialog", [this] { return java().dialog().has_value(); }, patience, where);
    return java().dialog().value();
}

std::vector<std::string> Rig::analytics() const {
    std::vector<std::string> lines;
    std::istringstream file(dataFolder.read("host/analytics.log"));
    // Each record is a time, a tab and the rest. The time is dropped and later tabs become bars,
    // so "12, tab, buy, tab, gem" is returned as "buy|gem".
    for (std::string time, line; std::getline(file, time, '\t') && std::getline(file, line);) {
        std::ranges::replace(line, '\t', '|');
        lines.push_back(line);
    }
    return lines;
}

bool Rig::tracked(const std::string& part) const {
    return std::ranges::any_of(analytics(), [&](const auto& line) { return line.find(part) != std::string::npos; });
}

bool Rig::heard(const std::string& part) const {
    return std::ranges::any_of(_effects, [&](const auto& file) { return file.find(part) != std::string::npos; });
}

std::string Rig::music() const {
    return engine::Audio::currentMusic();
}

} // namespace test
