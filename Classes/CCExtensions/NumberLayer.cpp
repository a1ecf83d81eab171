#include "CCExtensions/NumberLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/printf.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace MobileGame {
namespace {

constexpr const char* digitSheet = "PopupType003.plist";
constexpr const char* digits = "0123456789";
constexpr std::size_t groupSize = 3;
constexpr int transitionTag = 1;

std::string withCommas(std::string text) {
    const std::size_t start = text.find_first_of(digits);
    if (start == std::string::npos)
        return text;
    for (std::size_t end = std::min(text.find_first_not_of(digits, start), text.size()); end > start + groupSize;) {
        end -= groupSize;
        text.insert(end, 1, ',');
    }
    return text;
}

Sprite* spriteFor(char character, const std::string& punctuationPattern) {
    if (character == '.' || character == ',')
        return Sprite::create(fmt::sprintf(punctuationPattern, character == '.' ? "Dot" : "Comma"));
    return character >= '0' && character <= '9' ? Sprite::create(fmt::format("{}.png", character)) : nullptr;
}

} // namespace

bool NumberLayer::init(const std::string& punctuationPattern, const std::string& format, double value, bool commas,
                       float spacing) {
    if (!Layer::init())
        return false;
    _punctuationPattern = punctuationPattern;
    _format = format;
    _commas = commas;
    _spacing = spacing * 2 / Director::shared().getContentScaleFactor();
    setAnchorPoint({0, 0});
    setNumber(value);
    return true;
}

void NumberLayer::setNumber(double value) {
    const std::string text = fmt::sprintf(_format, value);
    removeAllChildren();
    SpriteFrameCache::shared().addSheet(digitSheet);

    Size total;
    for (const char character : _commas ? withCommas(text) : text) {
        Sprite* sprite = spriteFor(character, _punctuationPattern);
        if (!sprite)
            continue;
        const float room = sprite->getContentSize().width + 2 * _spacing;
        sprite->setPosition(total.width + room / 2, 0);
        addChild(sprite, 0, getChildCount() + 1);
        total = {total.width + room, std::max(total.height, sprite->getContentSize().height)};
    }
    for (Node* sprite : getChildren())
        sprite->setPositionX(sprite->getPositionX() - total.width / 2);
    setContentSize(total);
    _displayed = value;
}

void NumberLayer::setNumberWithTransition(double target) {
    constexpr Pace paces[] = {{27, 0.08F}, {3, 0.2F}};
    runTransition(paces, target,
                  [start = _displayed, target](double progress) { return start + (target - start) * progress; });
}

void NumberLayer::setNumberWithRandomTransition(double target) {
    constexpr Pace paces[] = {{3, 0.2F}, {30, 0.1F}, {3, 0.2F}, {2, 0.4F}, {2, 0.8F}};
    const int bound = static_cast<int>(std::clamp<double>(_displayed, 0, std::numeric_limits<int>::max()));
    runTransition(paces, target, [bound](double) { return Random::below(bound); });
}

void NumberLayer::runTransition(std::span<const Pace> paces, double target,
                                const std::function<double(double)>& valueAt) {
    std::vector<float> intervals;
    for (const Pace& pace : paces)
        intervals.insert(intervals.end(), pace.steps, pace.interval);

    std::vector<Action> steps;
    for (std::size_t step = 1; step <= intervals.size(); ++step) {
        const double value = step == intervals.size()
                                 ? target
                                 : valueAt(static_cast<double>(step) / static_cast<double>(intervals.size()));
        steps.push_back(actions::delay(intervals[step - 1]));
        steps.push_back(actions::call([this, value] { setNumber(value); }));
    }
    stopActionByTag(transitionTag);
    runAction(actions::sequence(std::move(steps)), transitionTag);
}

} // namespace MobileGame
