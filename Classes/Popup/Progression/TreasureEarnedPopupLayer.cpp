/*
 * Fills an announcement popup from a single find: the room's icon, a progress text and a slider of
 * treasure icons. init() loads the layout and the room's sprite sheet first, then copies the find
 * into _find. addSlider() takes its icons from that copy, and feedPost() later takes the first
 * treasure's name and id from it.
 */
#include "Popup/Progression/TreasureEarnedPopupLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

TreasureEarnedPopupLayer* TreasureEarnedPopupLayer::create(const Find& find) {
    return make<TreasureEarnedPopupLayer>(find);
}

bool TreasureEarnedPopupLayer::init(const Find& find) {
    bind("_treasureEarnLabel", _treasureEarnLabel);
    bind("_roomIconNode", _roomIconNode);
    // The sheet must be in the cache before the room icon's frame is set below. If the layout or
    // the sheet fails, nothing has been added to the popup yet.
    if (!initAnnouncement("TreasureEarnedPopupLayer") ||
        !CommonUtils::addRoomPlistToCache(find.roomArtDownloaded, find.roomId))
        return false;

    // Has to come before addSlider(), which would otherwise loop over an empty list.
    _find = find;
    addSlider();
    auto* roomIcon = Sprite::create();
    CommonUtils::spriteSetSpriteFrame(roomIcon, find.roomIcon);
    _roomIconNode->addChild(roomIcon);
    _treasureEarnLabel->setString(find.progress);
    return true;
}

void TreasureEarnedPopupLayer::addSlider() {
    auto* slider = SlideLayer::create(180, 145, 220, 120);
    slider->setNode1Pos({215, 150});
    slider->setPageBallPos({278, 166});
    slider->setNodePerPageInX(3);
    slider->setOffSetX(70);
    slider->setSlideMove(218);
    _popupContainerLayer->addChild(slider);
    for (const std::string& icon : _find.icons)
        slider->addChildNode(createNode(icon));
}

Node* TreasureEarnedPopupLayer::createNode(const std::string& icon) {
    Node* node = Node::create();
    // The frame goes in first so that the icon is drawn over it. A named icon gives the node two
    // sprites, an empty name just the frame.
    for (const std::string& image : {std::string("item_frame4.png"), icon}) {
        if (image.empty())
            continue;
        Sprite* sprite = Sprite::createOrEmpty(image);
        sprite->setPosition(0, 60);
        node->addChild(sprite);
    }
    return node;
}

void TreasureEarnedPopupLayer::initTreasureIconNode(Node& boxNode, Node& iconNode, const std::string& icon) {
    boxNode.addChild(Sprite::createOrEmpty(icon.empty() ? "popup/treasure_earned/empty_box.png" : "box1.png"));
    if (!icon.empty())
        iconNode.addChild(Sprite::createOrEmpty(icon));
}

// Speaks of the first treasure alone, however many icons the find holds.
AnnouncementPopup::FeedPost TreasureEarnedPopupLayer::feedPost(const std::string& playerName) const {
    return {
        .headline = fmt::format("{} found a {} in Merrowdale", playerName, _find.firstTreasureName),
        .description = fmt::format("Amazing! {0} has just found a mystery treasure in Merrowdale; play Merrowdale now "
                                   "and help {0} discover more treasure now!",
                                   playerName),
        .picture = fmt::format("treasure/{}.png", _find.firstTreasureId),
        .event = "fb-share-tsearn",
        .label = _find.firstTreasureName,
        .needsNetwork = false,
    };
}
