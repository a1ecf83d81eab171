/*
 * Shows a completed treasure set using texts and image names prepared by the caller. init loads
 * the scene and the room's image sheets before it creates any sprite, and keeps the collection.
 * That copy is read again if the player taps share and the base class asks for the post.
 */
#include "Popup/Progression/CompletionPopupLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Services/Database/DataUtils.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

CompletionPopupLayer* CompletionPopupLayer::create(const std::string& roomImage, const std::string& progress,
                                                   const std::string& chipReward, const std::string& frameImage,
                                                   const Collection& collection) {
    return make<CompletionPopupLayer>(roomImage, progress, chipReward, frameImage, collection);
}

bool CompletionPopupLayer::init(const std::string& roomImage, const std::string& progress,
                                const std::string& chipReward, const std::string& frameImage,
                                const Collection& collection) {
    bind("_treasureIconNode", _treasureIconNode);
    bind("_avatarNode", _avatarNode);
    bind("_chipLabel", _chipLabel);
    bind("_totalLabel", _totalLabel);
    const Room room = DataUtils::getRoom(collection.rid);
    // Evaluated from left to right and stopped at the first failure: the scene comes first, then
    // the two room sheets. The outlets and sprites below are touched only after all three have
    // succeeded.
    if (!initAnnouncement("CompletionPopupLayer") ||
        !CommonUtils::addRoomImgPlistToCache(room.isDynamic, room.rid, room.roomVersion) ||
        !CommonUtils::addRoomPlistToCache(room.isDynamic, room.rid))
        return false;

    // An empty name means there is no frame to show, so the avatar node gets no child.
    if (!frameImage.empty())
        _avatarNode->addChild(Sprite::createOrEmpty(frameImage));
    _treasureIconNode->addChild(Sprite::createOrEmpty(roomImage));
    _chipLabel->setString(chipReward);
    _totalLabel->setString(progress);
    _collection = collection;
    return true;
}

void CompletionPopupLayer::closeButtonTapped() {
    // The click is played here because the base class registers the close selector without a
    // sound, unlike the share selector.
    MediaUtils::playEffect("click.mp3");
    removePopup();
}

AnnouncementPopup::FeedPost CompletionPopupLayer::feedPost(const std::string& playerName) const {
    const std::string& room = _collection.roomName;
    // The value and needsNetwork are not named and keep their defaults, 1 and true, so sharing
    // needs a connection. A cid of 12 gives room/12.png, which the base class puts behind the
    // server's feed folder. The question mark in the description is written as an HTML character
    // reference.
    return {
        .headline = fmt::format("Wow! {} just completed the treasure set of {} in Merrowdale!", playerName, room),
        .description = fmt::format("Unbelievable! {} has completed the entire treasure set of {} in Merrowdale! "
                                   "Can you match this feat&#63;",
                                   playerName, room),
        .picture = fmt::format("room/{}.png", _collection.cid),
        .event = "fb-share-tscompl",
        .label = room,
    };
}
