/*
 * Fills the tab with tiles for the frames whose room is not still secret, and turns a tap on a
 * usable one into a request to wear it. The tiles are repainted from the player's data once the
 * reply has been stored there, not from the tap itself. _ready lets one request through at a time,
 * and reopenSoon raises it again a second after the reply.
 */
#include "UserProfile/UserProfileAvatarFramePopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "ScreenSwitch.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "UserProfile/UserProfileAvatarFrameNode.h"
#include "UserProfile/UserProfilePopupLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using State = UserProfileAvatarFrameNode::AvatarFrameState;

constexpr float dotsX = 310;

// A frame with no positive room id is never held back here.
bool isStillSecret(int roomId) {
    return roomId > 0 && DataUtils::isSecretRoom(roomId) && !UserUtils::isUnlockedSecretRoomId(roomId);
}

// Being in use outranks the unlocked flag, so the worn frame reads as Active even if its item is
// not marked unlocked.
State stateOf(const Item& item) {
    if (item.iid == UserUtils::getFrameIdInUse())
        return State::Active;
    return item.unlocked ? State::Usable : State::Locked;
}

} // namespace

bool UserProfileAvatarFramePopupLayer::init() {
    bind("_logo", _logo);
    bind("_descMsg", _descMsg);
    if (!initTab("ccbi/UserProfileAvatarFramePopupLayer.ccbi"))
        return false;
    loadAvatarFrames();
    return true;
}

void UserProfileAvatarFramePopupLayer::loadAvatarFrames() {
    SlideLayer* pager = addTilePager(dotsX, handler(&UserProfileAvatarFramePopupLayer::nodeTapped));
    for (const Item& item : DataUtils::getItemsByType(ItemType::Frame)) {
        const int roomId = DataUtils::getRoomIdByAvatarId(item.iid);
        if (isStillSecret(roomId))
            continue;
        // Null when the frame's picture is not at hand; such a frame gets no tile.
        if (auto* tile = UserProfileAvatarFrameNode::create(item.iid, roomId, stateOf(item))) {
            pager->addChildNode(tile);
            _tiles.emplace_back(tile);
        }
    }
    if (!_tiles.empty())
        updateDescText(*_tiles.front());
}

void UserProfileAvatarFramePopupLayer::nodeTapped(UserProfileAvatarFrameNode* tile) {
    showLogo(*tile);
    updateDescText(*tile);
    // Set before the request, because the callback describes this tile.
    _tappedTile = tile;
    if (tile->getState() == State::Usable)
        setAvatarFrame(*tile);
}

void UserProfileAvatarFramePopupLayer::showLogo(const UserProfileAvatarFrameNode& tile) {
    // The logo is in the sheet that the tile's own picture came from.
    SpriteFrame* logo = SpriteFrameCache::shared().getFrame(fmt::format("{}_logo_small.png", tile.getRoomId()));
    _logo->setVisible(logo != nullptr);
    if (logo)
        _logo->setSpriteFrame(logo);
}

void UserProfileAvatarFramePopupLayer::updateDescText(const UserProfileAvatarFrameNode& tile) {
    switch (tile.getState()) {
    case State::Active:
        return _descMsg->setString("This frame is currently activated.");
    case State::Usable:
        return _descMsg->setString("Tap \"Use\" to activate this frame.");
    case State::Locked:
        return _descMsg->setString("Earned by Completing the " + tile.getCollectionName());
    }
}

void UserProfileAvatarFramePopupLayer::setAvatarFrame(const UserProfileAvatarFrameNode& tile) {
    MediaUtils::playEffect("click.mp3");
    // A tap that comes while the flag is down ends here, after its click sound.
    if (!std::exchange(_ready, false))
        return;
    showLoading();
    post(playerRequest("user", "set_frame").json("iid", tile.getIid()).getUserInfo(),
         &UserProfileAvatarFramePopupLayer::setAvatarFrameCallback);
}

void UserProfileAvatarFramePopupLayer::setAvatarFrameCallback(const ApiResponse& reply) {
    // Comes before the check so that a refused request reopens the choice too.
    reopenSoon(_ready);
    if (!reply.succeeded())
        return;
    UserUtils::setUserInfo(reply.getinfo);
    // With frame 7 worn and 9 chosen, a successful reply makes 9 Active and 7 Usable; a locked
    // tile changes only if it is the frame now in use.
    for (const auto& tile : _tiles) {
        if (tile->getIid() == UserUtils::getFrameIdInUse())
            tile->setState(State::Active);
        else if (tile->getState() == State::Active)
            tile->setState(State::Usable);
    }
    updateDescText(*_tappedTile);
    if (UserProfilePopupLayer* owner = profile())
        owner->refreshAvatarFrame();
    ScreenSwitch::loadUserInfomation();
}
