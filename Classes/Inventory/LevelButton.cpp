/*
 * Draws a room tile from the values stored in it. The picture and its lock hang on _image, the
 * info icon and the ribbon on _details, and updateContent empties and refills both nodes without
 * replacing them. Gaining or losing focus animates the tile's scale and the opacity of the two
 * nodes separately, so a redraw does not disturb it. A running tournament also refreshes its time
 * label every second.
 */
#include "Inventory/LevelButton.h"

#include "CCExtensions/CommonUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* figureFont = "ag_book_36_o4_grad.fnt";
constexpr float focusSeconds = 0.3F;
constexpr std::uint8_t opaque = 255;

} // namespace

bool LevelButton::init() {
    _image = Sprite::create();
    // Lets the fades of animateFocus reach the children, such as the lock.
    _image->setCascadeOpacity(true);
    addChild(_image);
    _details = Node::create();
    _details->setCascadeOpacity(true);
    addChild(_details, 1);
    return true;
}

void LevelButton::updateContent() {
    _image->removeAllChildren();
    _details->removeAllChildren();
    // Stops the tick of an earlier countdown; updateContentRibbon starts it again if the tile
    // still needs one.
    unschedule(&LevelButton::updateLabel);
    if (!updateContentMain())
        return;
    updateContentInformation();
    updateContentRibbon();
}

bool LevelButton::updateContentMain() {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet("Home.plist");
    frames.addSheet("icon.plist");
    // Room 12 looks for "12_roomimage_large.png". If the lookup fails, the picture of an earlier
    // redraw stays, and the result is false only when there is none at all; the tile then gets
    // neither icon nor ribbon.
    if (SpriteFrame* frame = frames.getFrame(_kind == Kind::Empty ? "coming_roomimage_large.png"
                                                                  : fmt::format("{}_roomimage_large.png", _roomId)))
        _image->setSpriteFrame(frame);

    // Tiles start out locked, so an empty one would show a lock without the test of its kind.
    const bool showsLock = _locked && _kind != Kind::Empty;
    _image->setColor(showsLock ? Color{80, 80, 80} : colors::white);
    if (showsLock) {
        Sprite* lock = Sprite::createOrEmpty("locker.png");
        lock->setPosition(135, 70);
        _image->addChild(lock);
    }
    return _image->getSpriteFrame() != nullptr;
}

void LevelButton::updateContentInformation() {
    if (_kind == Kind::Empty)
        return;
    Sprite* icon = Sprite::createOrEmpty("info_green.png");
    icon->setPosition(125, 64);
    _details->addChild(icon);
}

void LevelButton::updateContentRibbon() {
    // The order matters: a locked secret room must be caught before the general locked case, or it
    // would show a level instead of its price. A tournament without a countdown gets no ribbon.
    if (_kind == Kind::Empty) {
        showRibbon("large_ribbon_coming.png");
    } else if (_locked && _kind == Kind::Secret) {
        showRibbon("large_ribbon_green.png");
        addToRibbon(Sprite::create("locker3.png"), {80, 25});
        addToRibbon(CommonUtils::createLabel(_price, {150, 50}, "AG Book Rounded", 18, colors::white, 1, colors::black,
                                             TextAlignment::Left),
                    {180, 25});
    } else if (_locked) {
        showRibbon("large_ribbon_unlock.png");
        addToRibbon(BitmapLabel::create(std::to_string(_level), "ag_book_32_o2_blue.fnt"), {187, 23});
    } else if (_kind != Kind::Tournament) {
        showRibbon("large_ribbon_green.png");
        addToRibbon(Sprite::create("box4.png"), {75, 25});
        addToRibbon(BitmapLabel::create(fmt::format("{}/{}", _collected, _collectionTotal), figureFont), {130, 25});
    } else if (_countdown > 0) {
        showRibbon("large_ribbon_red.png");
        addToRibbon(Sprite::create("clock1.png"), {70, 27});
        _timeLabel = BitmapLabel::create("", figureFont);
        addToRibbon(_timeLabel, {125, 25});
        // Fills the label at once, as the first scheduled tick comes only after a second.
        updateLabel();
        schedule(&LevelButton::updateLabel, 1);
    }
}

void LevelButton::showRibbon(const std::string& image) {
    _ribbon = Sprite::createOrEmpty(image);
    _ribbon->setPosition(0, -70);
    _details->addChild(_ribbon);
}

void LevelButton::addToRibbon(Node* part, Vec2 position) {
    // Sprite creation may yield null, and such a part is left out. showRibbon must have run
    // before, since the part is attached to its ribbon.
    if (!part)
        return;
    part->setPosition(position);
    _ribbon->addChild(part);
}

void LevelButton::updateLabel() {
    // An end at 1,000 with the clock at 940 leaves 60 seconds to format.
    if (_timeLabel)
        _timeLabel->setString(
            CommonUtils::getFormatedTimeForTypeB(static_cast<int>(_countdown - Clock::nowSeconds()), "%s"));
}

void LevelButton::getFocus() {
    animateFocus(1, opaque, focusSeconds);
}

void LevelButton::loseFocus() {
    animateFocus(0.8F, 120, 0.1F);
}

void LevelButton::animateFocus(float scale, std::uint8_t imageOpacity, float detailSeconds) {
    // Clears unfinished animations, so that a quick change of focus does not leave two of them
    // pulling at the same values.
    for (Node* node : std::initializer_list<Node*>{this, _image, _details})
        node->stopAllActions();
    runAction(actions::scaleTo(focusSeconds, scale));
    _image->runAction(actions::fadeTo(focusSeconds, imageOpacity));
    // The details are either fully visible or gone: out of focus the picture keeps an opacity of
    // 120, while icon and ribbon fade to 0.
    _details->runAction(actions::fadeTo(detailSeconds, imageOpacity == opaque ? opaque : 0));
}
