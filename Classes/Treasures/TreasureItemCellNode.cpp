#include "Treasures/TreasureItemCellNode.h"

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
    setTouchEnabled(false);
    return true;
}

void TreasureItemCellNode::setTreasureItemSpriteBySpriteFrame(SpriteFrame* frame) {
    picture()->setSpriteFrame(frame);
    _pictureColor = picture()->getColor();
}

void TreasureItemCellNode::setTreasureItemSprite(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrame::named(frameName))
        setTreasureItemSpriteBySpriteFrame(frame);
}

void TreasureItemCellNode::setTreasureItemLabelString(const std::string& text) {
    _cellNode->getChildByTag<Label>(QuantityTag)->setString(text);
}

void TreasureItemCellNode::setCellBgButtonTouchAction(Handler action) {
    _cellNode->getChildByTag<ControlButton>(BackgroundButtonTag)->setCallback(std::move(action));
}

void TreasureItemCellNode::setInfoButtonTouchAction(Handler action) {
    _cellNode->getChildByTag<ControlButton>(InfoButtonTag)->setCallback(std::move(action));
}

void TreasureItemCellNode::setTreasureLockEnable(bool locked) {
    picture()->setColor(locked ? colors::black : _pictureColor);
    picture()->setOpacity(locked ? silhouetteOpacity : 255);
    _cellNode->getChildByTag(LockTag)->setVisible(locked);
}

void TreasureItemCellNode::setTreasureEnable(bool enabled) {
    _cellNode->getChildByTag<ControlButton>(BackgroundButtonTag)->setEnabled(enabled);
}

Sprite* TreasureItemCellNode::picture() const {
    return _cellNode->getChildByTag<Sprite>(PictureTag);
}
