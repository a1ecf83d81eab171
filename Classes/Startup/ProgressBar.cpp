#include "Startup/ProgressBar.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float full = 100;
constexpr float smallestShown = 15;

} // namespace

ProgressBar* ProgressBar::createWithFileName(const std::string& frameName, float width, float height) {
    return make<ProgressBar>(frameName, width, height);
}

bool ProgressBar::init(const std::string& frameName, float width, float height) {
    _fullSize = {width, height};
    setAnchorPoint({0, 0.5F});
    setPercentage(0);
    return setImage(frameName);
}

void ProgressBar::setPercentage(float percentage) {
    _percentage = percentage < smallestShown ? 0 : std::min(percentage, full);
    show();
}

void ProgressBar::setPercentageWithDiffTransition(int steps, float target, float duration) {
    using namespace actions;
    const auto count = static_cast<float>(std::max(steps, 1));
    _step = (std::clamp(target, 0.F, full) - _percentage) / count;
    runAction(repeat(sequence(delay(duration / count), call([this] { scaleBar(); })), steps));
}

void ProgressBar::setPercentageWithTransition(float target, int steps) {
    setPercentageWithDiffTransition(steps, target, 0.03F * static_cast<float>(steps));
}

void ProgressBar::scaleBar() {
    _percentage = std::min(_percentage + _step, full);
    show();
}

void ProgressBar::show() {
    setVisible(_percentage >= smallestShown);
    setContentSize({_fullSize.width * _percentage / full, _fullSize.height});
}
