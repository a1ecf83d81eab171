/*
 * Shows one room tile with its picture, title, count and button, which are children of _cellNode
 * found by tag. The setters depend on init() having loaded the scene.
 */
#include "Treasures/TreasuresCollectionCellNode.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

bool TreasuresCollectionCellNode::init() {
    // Bound before the load, so that the node is there when its size is read below.
    bind("_cellNode", _cellNode);
    if (!initWithCCB("ccbi/TreasuresCollectionCellNode.ccbi"))
        return false;
    setContentSize(_cellNode->getContentSize());
    setTouchEnabled(false);
    return true;
}

void TreasuresCollectionCellNode::setRoomBGSprite(const std::string& frameName) {
    CommonUtils::spriteSetSpriteFrame(sceneChild<Sprite>(_cellNode, PictureTag), frameName);
}

void TreasuresCollectionCellNode::setRoomTitleLabelString(const std::string& text) {
    setChildText(_cellNode, TitleTag, text);
}

void TreasuresCollectionCellNode::setTreasuresGotLabelString(const std::string& text) {
    setChildText(_cellNode, CountTag, text);
}

void TreasuresCollectionCellNode::setCellButtonTouchAction(Handler action) {
    // In a scene without this button, the action is dropped.
    if (auto* button = sceneChild<ControlButton>(_cellNode, ButtonTag))
        button->setCallback(std::move(action));
}
