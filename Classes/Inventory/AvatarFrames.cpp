/*
 * Finds the picture of an avatar frame by first loading the sheet that should hold it, either the
 * common icon sheet or that of the room the frame belongs to, and then asking the shared frame
 * cache.
 */
#include "Inventory/AvatarFrames.h"

#include "CCExtensions/CommonUtils.h"
#include "Services/Database/DataUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include <fmt/format.h>

engine::SpriteFrame* avatarFramePicture(int frameId) {
    auto& frames = engine::SpriteFrameCache::shared();
    if (frameId == plainAvatarFrameId)
        frames.addSheet("icon.plist");
    else if (const int roomId = DataUtils::getRoomIdByAvatarId(frameId); roomId > 0)
        CommonUtils::addRoomPlistToCache(DataUtils::getRoom(roomId).isDynamic, roomId);
    // Ids below 1 give null without a lookup; any other id is its own file name, so 12 is looked
    // up as "12.png".
    return frameId > 0 ? frames.getFrame(fmt::format("{}.png", frameId)) : nullptr;
}
