/*
 * Fills the level-up popup from the stored player's level and the level table. The scene's names
 * are bound before initAnnouncement, and the nodes are used once it has succeeded. The room id
 * then picks the layout: a room's logo with a lock on it, or just the coins and stars. feedPost
 * reads the same stored level again when it builds the text to share.
 */
#include "Popup/Progression/LevelUpPopupLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/NumberLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

LevelUpPopupLayer* LevelUpPopupLayer::create(const std::string& unlockedRoomId) {
    return make<LevelUpPopupLayer>(unlockedRoomId);
}

bool LevelUpPopupLayer::init(const std::string& unlockedRoomId) {
    bind("_treasureIconNode", _treasureIconNode);
    bind("_levelNode", _levelNode);
    bind("_coinLabel", _coinLabel);
    bind("_starLabel", _starLabel);
    bind("_coinSprite", _coinSprite);
    bind("_starSprite", _starSprite);
    if (!initAnnouncement("LevelUpPopupLayer"))
        return false;

    // With no room to show, the star label and its sprite move together, 35 to the right of their
    // places in the scene.
    if (unlockedRoomId.empty()) {
        for (Node* node : std::initializer_list<Node*>{_starLabel, _starSprite})
            node->setPositionX(node->getPositionX() + 35);
    } else if (!showUnlockedRoom(unlockedRoomId)) {
        return false;
    }
    const Level level = DataUtils::getLevel(UserUtils::getLevel());
    _levelNode->addChild(MobileGame::NumberLayer::create("%s.png", "%1.0f", UserUtils::getLevel()));
    _coinLabel->setString(std::to_string(level.coin));
    _starLabel->setString(std::to_string(level.chip));
    return true;
}

bool LevelUpPopupLayer::showUnlockedRoom(const std::string& roomId) {
    int id = 0;
    // The id stays 0 if the text doesn't start with a number. "12" gives 12 for the lookup, while
    // the logo's file name below uses the text itself.
    std::from_chars(roomId.data(), roomId.data() + roomId.size(), id);
    if (!CommonUtils::addRoomPlistToCache(DataUtils::getRoom(id).isDynamic, id))
        return false;
    Sprite* logo = Sprite::create(roomId + "_logo_small.png");
    if (!logo)
        return false;
    Sprite* lock = Sprite::createOrEmpty("locker_unlock.png");
    lock->setAnchorPoint({0.3F, 0});
    lock->setPosition(80, 20);
    logo->addChild(lock);
    // The logo goes into the container, not under the icon node, so the copied position fits as
    // long as both parents share an origin.
    logo->setPosition(_treasureIconNode->getPosition());
    _popupContainerLayer->addChild(logo);
    return true;
}

AnnouncementPopup::FeedPost LevelUpPopupLayer::feedPost(const std::string& playerName) const {
    const int level = UserUtils::getLevel();
    return {
        .headline = fmt::format("{} reached Level {} in Merrowdale", playerName, level),
        .description =
            fmt::format("Are you good enough to catch up to {}? Play Merrowdale now and try to catch up!", playerName),
        .picture = fmt::format("level/{}.png", level),
        .event = "fb-share-lvup",
        .label = "",
        .value = level,
    };
}
