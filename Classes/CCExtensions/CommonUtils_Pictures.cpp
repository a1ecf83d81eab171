/*
 * Finds pictures for sprites, rewards and rooms, mostly through the shared frame cache. Lookups
 * try the most specific name first and then fall back to more general ones, so a missing picture
 * ends in a substitute or leaves the sprite alone. Room sheets have to be added to the cache
 * before their frames can be found, and they come from a downloaded folder or from the game's own
 * resources.
 */
#include "CCExtensions/CommonUtils.h"

#include "CCExtensions/AnimateHelper.h"
#include "Services/Database/DataUtils.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int freeDaubItemId = 100000;
constexpr float secondsPerPattern = 0.8F;

struct Icons final {
    const char* large;
    const char* small;
};

constexpr Icons giftIcons{"rewardgift4.png", "rewardgift4.png"};
constexpr const char* freeDaubIcon = "dauber4.png";
constexpr std::pair<ItemType, Icons> rewardIcons[] = {
    {ItemType::Coins, {"coin4.png", "coin.png"}},    {ItemType::Chips, {"chip4.png", "chip.png"}},
    {ItemType::Keys, {"ticket4.png", "ticket.png"}}, {ItemType::Power, {"thunderbox4.png", "thunderbox.png"}},
    {ItemType::Tokens, {"token4.png", "token.png"}}, {ItemType::Experience, {"xp4.png", "xp2.png"}},
};

// A type that is not in the table gets the gift icons, so a new reward type still shows something.
Icons iconsOf(ItemType type) {
    const auto* found = std::ranges::find(rewardIcons, type, &std::pair<ItemType, Icons>::first);
    return found == std::end(rewardIcons) ? giftIcons : found->second;
}

bool isFreeDaub(ItemType type, int itemId) {
    return type == ItemType::Power && itemId == freeDaubItemId;
}

// Tries the path in the writable folder if asked to, then the plain name, then the fallback. The
// result is null when none of them is in the cache.
SpriteFrame* findFrame(const std::string& name, const std::string& fallback, bool fromWritableFolder = false) {
    const SpriteFrameCache& cache = SpriteFrameCache::shared();
    SpriteFrame* frame = fromWritableFolder ? cache.getFrame(FileUtils::writableFolder() + name) : nullptr;
    if (!frame)
        frame = cache.getFrame(name);
    return frame ? frame : cache.getFrame(fallback);
}

// The check comes first, so a missing file gives false without an attempt to load it.
bool addSheetIfPresent(const std::string& file) {
    return FileUtils::exists(file) && SpriteFrameCache::shared().addSheet(file);
}

bool addRoomSheet(bool dynamic, int roomId, const char* kind) {
    // Room 7 with "misc" gives "7_room_misc.plist", taken from the room's folder when dynamic and
    // by its bare name otherwise.
    const std::string name = fmt::format("{}_room_{}.plist", roomId, kind);
    return addSheetIfPresent(dynamic ? DataUtils::roomFolder(roomId) + '/' + name : name);
}

std::string versionFolder(int roomId, int artVersion) {
    return fmt::format("{}/{}", DataUtils::roomFolder(roomId), artVersion);
}

bool isComplete(const std::string& folder) {
    // The folder brings its own list of the files that it should hold.
    return DataUtils::checkFilesExistsFromList(folder, folder + "/file_list.txt");
}

} // namespace

void CommonUtils::spriteSetSpriteFrame(Sprite* sprite, const std::string& name, const std::string& fallback) {
    spriteSetTextureFromName(sprite, name, fallback, false);
}

void CommonUtils::spriteSetTextureFromName(Sprite* sprite, const std::string& name, const std::string& fallback,
                                           bool fromWritableFolder) {
    // A null sprite is accepted and nothing happens.
    if (SpriteFrame* frame = sprite ? findFrame(name, fallback, fromWritableFolder) : nullptr)
        sprite->setSpriteFrame(frame);
}

void CommonUtils::spriteSetTexture(Sprite* sprite, const std::string& name, const std::string& fallback,
                                   bool fromWritableFolder) {
    if (const SpriteFrame* frame = sprite ? findFrame(name, fallback, fromWritableFolder) : nullptr)
        sprite->setTexture(frame->getTexture());
}

Texture* CommonUtils::getCCTextureFromData(std::string bytes) {
    return Texture::createFromBytes(std::move(bytes));
}

float CommonUtils::getImgScale() {
    // The factor that the launch sets with the resource folder: 2 for HD and 1 for SD.
    return Director::shared().getContentScaleFactor();
}

Sprite* CommonUtils::getItemSprite(ItemType type, int itemId) {
    // This one power item has its own icon. If that frame is missing, the icon of its type is
    // tried, then the gift frame, and last a sprite made from the gift's file name.
    SpriteFrame* frame = isFreeDaub(type, itemId) ? SpriteFrameCache::shared().getFrame(freeDaubIcon) : nullptr;
    if (!frame)
        frame = findFrame(iconsOf(type).large, giftIcons.large);
    return frame ? Sprite::createWithFrame(frame) : Sprite::createOrEmpty(giftIcons.large);
}

std::string CommonUtils::getItemString(ItemType type, int itemId) {
    return isFreeDaub(type, itemId) ? freeDaubIcon : iconsOf(type).small;
}

bool CommonUtils::addRoomPlistToCache(bool dynamic, int roomId) {
    // The shared sheets are added on every call, and their outcome does not affect the result.
    SpriteFrameCache::shared().addSheet("common.plist");
    SpriteFrameCache::shared().addSheet("icon.plist");
    return addRoomSheet(dynamic, roomId, "misc");
}

bool CommonUtils::addRoomImgPlistToCache(bool dynamic, int roomId, int artVersion) {
    SpriteFrameCache::shared().addSheet("icon.plist");
    SpriteFrameCache::shared().addSheet("Home.plist");
    // From version 2 on, the sheet in the version's folder goes first: room 7 at version 3 looks
    // for "7_room_image.plist" in the subfolder "3" of the room's folder. If it is missing or
    // fails to load, the room's unversioned sheet is used.
    if (artVersion > 1 &&
        addSheetIfPresent(fmt::format("{}/{}_room_image.plist", versionFolder(roomId, artVersion), roomId)))
        return true;
    return addRoomSheet(dynamic, roomId, "image");
}

bool CommonUtils::checkImgOfRoomVersion(int roomId, int artVersion) {
    return isComplete(versionFolder(roomId, artVersion));
}

bool CommonUtils::checkImgOfRoomDynamic(int roomId) {
    return isComplete(DataUtils::roomFolder(roomId));
}

Action CommonUtils::createPatternAnimationFromList(const std::vector<int>& patternIds) {
    std::vector<std::string> names;
    names.reserve(patternIds.size());
    // The order of the list is the order on screen: 3 and 8 show "Pattern_3.png" and then
    // "Pattern_8.png" for 0.8 seconds each, 1.6 in all, before the sprite gets its earlier frame
    // back.
    for (const int id : patternIds)
        names.push_back(fmt::format("Pattern_{}.png", id));
    return MobileGame::AnimateHelper::createAnimateWithFileList(names, {.delay = secondsPerPattern, .restore = true});
}
