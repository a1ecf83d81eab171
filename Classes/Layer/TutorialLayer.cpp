/*
 * Builds the tutorial's overlay and keeps its hand moving. The screen that uses it places the
 * parts through the setters and `say`, a timer moves the hand to and fro, and `onTouchBegan`
 * decides which touches get through to the screen below.
 */
#include "Layer/TutorialLayer.h"

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"

#include <utility>

using namespace engine;

namespace {

enum ZOrder { MaskZ = 90, BoxZ = 100, FrontZ = 110 };

} // namespace

TutorialLayer* TutorialLayer::create(const std::string& maskFrame, const std::string& boxFrame) {
    return make<TutorialLayer>(maskFrame, boxFrame);
}

bool TutorialLayer::init(const std::string& maskFrame, const std::string& boxFrame) {
    SpriteFrameCache::shared().addSheet("tutorialMask_1.plist");
    SpriteFrameCache::shared().addSheet("tutorialMask_2.plist");
    _label = BitmapLabel::create("Choose a room", "ag_book_30_o2_blue.fnt", 0, TextAlignment::Center);
    // The header's setters use the four nodes without a check, so a layer without its label must
    // fail here.
    if (!_label || !initWithColor(colors::clear))
        return false;

    _mask = Sprite::createOrEmpty(maskFrame);
    _mask->setPosition(getContentSize().center());
    addChild(_mask, MaskZ);
    _hand = Sprite::createOrEmpty("hand.png");
    addChild(_hand, FrontZ);
    _box = Sprite::createOrEmpty(boxFrame);
    addChild(_box, BoxZ);
    addChild(_label, FrontZ);

    schedule(&TutorialLayer::stepHand, 0.33F);
    setTouchEnabled(true);
    return true;
}

void TutorialLayer::setBoxVisible(bool visible) {
    _box->setVisible(visible);
    _label->setVisible(visible);
}

void TutorialLayer::say(const std::string& text, Vec2 place) {
    setBoxVisible(true);
    _box->setPosition(place);
    _label->setPosition(place);
    _label->setString(text);
}

void TutorialLayer::setAllScale(float scale) {
    _mask->setScale(scale);
    _hand->setScale(scale);
    _label->setScale(scale);
}

void TutorialLayer::stepHand() {
    // While the bobbing is off neither the place nor the direction changes, so it resumes with the
    // step that was due.
    if (!_handBobs)
        return;
    // `exchange` gives the old direction and stores the opposite one, so a range of 10 moves the
    // hand by +10, then -10, and it swings between two places.
    const int step = std::exchange(_handGoesForward, !_handGoesForward) ? _handRange : -_handRange;
    // A hand turned to -90 degrees or beyond bobs up and down, any other sideways.
    const Vec2 place = _hand->getPosition() + (_hand->getRotation() <= -90 ? Vec2(0, step) : Vec2(step, 0));
    _hand->setPosition(std::trunc(place.x), std::trunc(place.y));
}

void TutorialLayer::registerWithTouchDispatcher() {
    engine::log("TutorialLayer::registerWithTouchDispatcher :%d", _maskPriority);
    // Lower numbers are asked first, so the default of 20 puts the overlay just ahead of the
    // menus.
    TouchDispatcher::shared().addHandler(this, Menu::defaultTouchPriority - _maskPriority);
}

bool TutorialLayer::onTouchBegan(const Touch& touch) {
    // True claims the touch. With an empty rectangle, as at the start, that goes for every touch.
    if (_canTouchRect.isEmpty() || !_canTouchRect.contains(touch.location))
        return true;
    engine::log("TutorialLayer can touch target");
    return false;
}

void TutorialLayer::onExit() {
    engine::log("TutorialLayer::onExit");
    ColorLayer::onExit();
}
