/*
 * Draws progress by scaling the width of a nine-slice image. A percentage is either set at once or
 * approached in equal steps by a timed action that calls scaleBar(). Both ways end in show(),
 * which alone turns the percentage into a width and a visibility.
 */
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
    // The full size must be known before setPercentage(), because show() scales it.
    _fullSize = {width, height};
    setAnchorPoint({0, 0.5F});
    setPercentage(0);
    return setImage(frameName);
}

void ProgressBar::setPercentage(float percentage) {
    // 14.9 becomes 0 and 130 becomes 100.
    _percentage = percentage < smallestShown ? 0 : std::min(percentage, full);
    show();
}

void ProgressBar::setPercentageWithDiffTransition(int steps, float target, float duration) {
    using namespace actions;
    // At least one, so that the divisions below have a divisor above zero.
    const auto count = static_cast<float>(std::max(steps, 1));
    _target = std::clamp(target, 0.F, full);
    // From 20 to 80 in 3 steps over 0.9 s, the bar waits 0.3 s and grows by 20 each time: 40, 60,
    // then the target itself.
    _step = (_target - _percentage) / count;
    _stepsLeft = steps;
    runAction(repeat(sequence(delay(duration / count), call([this] { scaleBar(); })), steps));
}

void ProgressBar::setPercentageWithTransition(float target, int steps) {
    setPercentageWithDiffTransition(steps, target, 0.03F * static_cast<float>(steps));
}

void ProgressBar::scaleBar() {
    // Steps added one by one fall short of the target by rounding (sixty to 100 % end at 99.99996), and the full
    // bar would read 99 %.
    _percentage = --_stepsLeft > 0 ? std::min(_percentage + _step, full) : _target;
    show();
}

void ProgressBar::show() {
    setVisible(_percentage >= smallestShown);
    setContentSize({_fullSize.width * _percentage / full, _fullSize.height});
}
