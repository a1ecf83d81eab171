/*
 * Starts a room's music and puts its background picture on a sprite. Both look for their file
 * through one helper, which lists the existing copies in order of preference, and both take the
 * first copy that really plays or loads. Music falls back to one fixed room's track, while the
 * picture has no such fallback: the sprite then keeps the texture it had.
 */
#include "WaitingRoomLayer_i.h"

#include "CCExtensions/MediaUtils.h"
#include "MainScene.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int fallbackMusicRoom = 154000;

/// The places of one of a room's files that exist, best first: its versioned pack, its plain pack, the app itself.
std::vector<std::string> placesOf(const std::string& downloaded, const std::string& packaged, int roomId,
                                  int artVersion, bool dynamic) {
    const std::string folder = fmt::format("{}room/{}/", FileUtils::writableFolder(), roomId);
    std::vector<std::string> places;
    // Versions below 2 have no folder of their own. Room 7 in version 3 is looked for in
    // room/7/3/, then, if the room is dynamic, in room/7/, then in the app.
    if (artVersion >= 2)
        places.push_back(fmt::format("{}{}/{}", folder, artVersion, downloaded));
    if (dynamic)
        places.push_back(folder + downloaded);
    places.push_back(packaged);
    std::erase_if(places, [](const std::string& place) { return !FileUtils::exists(place); });
    return places;
}

void playRoomMusic(int roomId, int artVersion, bool dynamic) {
    if (!UserUtils::hasBGM())
        return;
    const std::string name = fmt::format("{}.mp3", roomId);
    for (const std::string& place : placesOf(name, "audio/bgm/" + name, roomId, artVersion, dynamic)) {
        Audio::playMusic(place);
        // A file that exists may still fail to play; the next place is then tried.
        if (Audio::isMusicPlaying())
            return;
    }
    MediaUtils::playBgm(fmt::format("{}.mp3", fallbackMusicRoom));
}

} // namespace

void WaitingRoomLayer_i::loadBackgroundImage(Sprite* sprite, int roomId, int artVersion) const {
    playRoomMusic(roomId, artVersion, _room.isDynamic);
    const std::string name = fmt::format("{}_room_bg.pvr.ccz", roomId);
    for (const std::string& place : placesOf(name, name, roomId, artVersion, _room.isDynamic)) {
        if (Texture* texture = TextureCache::shared().addImage(place)) {
            mainScene()->setIngameBGPath(place);
            sprite->setTexture(texture);
            return;
        }
    }
}
