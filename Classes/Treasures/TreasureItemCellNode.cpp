/*
 * Shows one treasure as a cell whose picture, quantity, padlock and buttons are children of
 * _cellNode, found by tag. init() has to load the scene before the setters are used. The picture's
 * frame should be set before the lock state, since setting a frame also saves the colour that
 * unlocking restores.
 */
#include "Treasures/TreasureItemCellNode.h"
#include "SceneNodes.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t silhouetteOpacity = 128;

} // namespace

bool TreasureItemCellNode::init() {
    bind("_cellNode", _cellNode);
    if (!initWithCCB("ccbi/TreasureItemCellNode.ccbi"))
        return false;
    setContentSize(_cellNode->getContentSize());
    // The layer takes no touches itself; taps arrive through the two buttons' callbacks.
    setTouchEnabled(false);
    return true;
}

void TreasureItemCellNode::setTreasureItemSpriteBySpriteFrame(SpriteFrame* frame) {
    if (Sprite* shown = picture()) {
        shown->setSpriteFrame(frame);
        // On a locked cell this would save black, and unlocking would then leave the picture
        // black.
        _pictureColor = shown->getColor();
    }
}

void TreasureItemCellNode::setTreasureItemSprite(const std::string& frameName) {
    // An unknown frame name leaves the picture as it is.
    if (SpriteFrame* frame = SpriteFrame::named(frameName))
        setTreasureItemSpriteBySpriteFrame(frame);
}

void TreasureItemCellNode::setTreasureItemLabelString(const std::string& text) {
    setChildText(_cellNode, QuantityTag, text);
}

void TreasureItemCellNode::setCellBgButtonTouchAction(Handler action) {
    if (auto* button = sceneChild<ControlButton>(_cellNode, BackgroundButtonTag))
        button->setCallback(std::move(action));
}

void TreasureItemCellNode::setInfoButtonTouchAction(Handler action) {
    if (auto* button = sceneChild<ControlButton>(_cellNode, InfoButtonTag))
        button->setCallback(std::move(action));
}

void TreasureItemCellNode::setTreasureLockEnable(bool locked) {
    if (Sprite* shown = picture()) {
        shown->setColor(locked ? colors::black : _pictureColor);
        shown->setOpacity(locked ? silhouetteOpacity : 255);
    }
    setChildVisible(_cellNode, LockTag, locked);
}

// Only the background button is affected, so the info button keeps working on a disabled cell.
void TreasureItemCellNode::setTreasureEnable(bool enabled) {
    if (auto* button = sceneChild<ControlButton>(_cellNode, BackgroundButtonTag))
        button->setEnabled(enabled);
}

Sprite* TreasureItemCellNode::picture() const {
    return sceneChild<Sprite>(_cellNode, PictureTag);
}
