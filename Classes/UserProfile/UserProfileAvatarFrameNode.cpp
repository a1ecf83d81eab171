/*
 * Turns an avatar frame's state into the look of its tile and names the collection that awards it.
 * init loads the tile first, since setState paints nodes that exist only then.
 */
#include "UserProfile/UserProfileAvatarFrameNode.h"

#include "Inventory/AvatarFrames.h"
#include "Services/Database/DataUtils.h"

namespace {

constexpr float captionAlone = 35;
// Seven units further right than a lone caption, to leave room for the lock.
constexpr float captionAfterIcon = 42;

} // namespace

UserProfileAvatarFrameNode* UserProfileAvatarFrameNode::create(int iid, int roomId, AvatarFrameState state) {
    return engine::make<UserProfileAvatarFrameNode>(iid, roomId, state);
}

bool UserProfileAvatarFrameNode::init(int iid, int roomId, AvatarFrameState state) {
    _roomId = roomId;
    if (!initTile(iid, avatarFramePicture(iid), "ccbi/UserProfileAvatarFrameNode.ccbi", "_avatarFrame"))
        return false;
    setState(state);
    return true;
}

void UserProfileAvatarFrameNode::setState(AvatarFrameState state) {
    _state = state;
    switch (state) {
    case AvatarFrameState::Locked:
        return show({lockedBackground, "locker2.png", "Locked", captionAfterIcon});
    case AvatarFrameState::Active:
        // The last value shows the in-use mark, which Look leaves off by default.
        return show({ownedBackground, nullptr, "Active", captionAlone, true});
    case AvatarFrameState::Usable:
        return show({ownedBackground, nullptr, "Use", captionAlone});
    }
}

std::string UserProfileAvatarFrameNode::getCollectionName() const {
    return DataUtils::getRoomNameByRoomId(_roomId) + " Collection";
}
