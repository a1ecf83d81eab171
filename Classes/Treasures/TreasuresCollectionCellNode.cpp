#include "Treasures/TreasuresCollectionCellNode.h"

#include "CCExtensions/CommonUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

bool TreasuresCollectionCellNode::init() {
    bind("_cellNode", _cellNode);
    if (!initWithCCB("ccbi/TreasuresCollectionCellNode.ccbi"))
        return false;
    setContentSize(_cellNode->getContentSize());
    setTouchEnabled(false);
    return true;
}

void TreasuresCollectionCellNode::setRoomBGSprite(const std::string& frameName) {
    CommonUtils::spriteSetSpriteFrame(_cellNode->getChildByTag<Sprite>(PictureTag), frameName);
}

void TreasuresCollectionCellNode::setRoomTitleLabelString(const std::string& text) {
    _cellNode->getChildByTag<Label>(TitleTag)->setString(text);
}

void TreasuresCollectionCellNode::setTreasuresGotLabelString(const std::string& text) {
    _cellNode->getChildByTag<Label>(CountTag)->setString(text);
}

void TreasuresCollectionCellNode::setCellButtonTouchAction(Handler action) {
    _cellNode->getChildByTag<ControlButton>(ButtonTag)->setCallback(std::move(action));
}
