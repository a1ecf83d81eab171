#include "UserProfile/UserProfilePopupLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "Inventory/AvatarFrames.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

std::string UserProfilePopupLayer::shownName(std::string name) {
    constexpr std::string_view guestPrefix = "GUEST_";
    constexpr std::size_t longest = 10;
    if (name.starts_with(guestPrefix))
        name.erase(0, guestPrefix.size());
    return CommonUtils::stringInMaxLength(name, longest, "...");
}

int UserProfilePopupLayer::experienceBarWidth(int experience, int required) {
    constexpr int empty = 19;
    constexpr std::int64_t range = 36;
    return empty + static_cast<int>(std::clamp<std::int64_t>(experience * range / std::max(required, 1), 0, range));
}

void UserProfilePopupLayer::loadUserInformation() {
    if (UserUtils::getFBLoginFlag())
        showFacebookPlayer();
    showName();
    _playerIdLabel->setString(fmt::format("ID: {}", UserUtils::getPlayerId()));
    showLevel();
    refreshAvatarFrame();
}

void UserProfilePopupLayer::showFacebookPlayer() {
    constexpr float inviteY = 122;
    constexpr float giftY = 72;

    const std::string facebookId = UserUtils::getFacebookId();
    FBUtils::setFacebookProfilePictureAsyncScale(callbackAllowedObjects(), _avatarImage, facebookId,
                                                 Director::shared().getContentScaleFactor() / 2);
    _fbConnectButton->setVisible(false);
    _inviteButton->setPositionY(inviteY);
    _giftButton->setPositionY(giftY);
    setGiftAlert(static_cast<int>(DataUtils::getFBGiftNotifications(facebookId).size()));
}

void UserProfilePopupLayer::showName() {
    constexpr Size box{150, 30};
    constexpr Color outline{63, 63, 63};
    constexpr float roomBeforeTabs = 84;

    TrueTypeLabel* name =
        CommonUtils::createLabel(shownName(UserUtils::getPlayerName()), box, "Fonts/AG Book Rounded.ttf", 12,
                                 colors::white, 1.5F, outline, TextAlignment::Left);
    name->setAnchorPoint({0, 0.5F});
    name->setPosition(_guestNameLabel->getPosition());
    name->setScale(roomBeforeTabs / std::max(name->getTextSize().width, roomBeforeTabs));
    _guestNameLabel->removeFromParent();
    _guestNameLabel = name;
    _popupContainerLayer->addChild(name);
}

void UserProfilePopupLayer::showLevel() {
    const int experience = UserUtils::getExperience();
    const int required = DataUtils::getLevel(UserUtils::getLevel()).exp;
    _lvLabel->setString(std::to_string(UserUtils::getLevel()));
    _expLabel->setString(std::to_string(experience));
    _expRequiredLabel->setString(fmt::format("/ {}", required));
    _lvBar->setContentSize({experienceBarWidth(experience, required), _lvBar->getContentSize().height});
}

void UserProfilePopupLayer::refreshAvatarFrame() {
    if (SpriteFrame* picture = avatarFramePicture(UserUtils::getFrameIdInUse()))
        _avatarBorderImage->setSpriteFrame(picture);
}

void UserProfilePopupLayer::setGiftAlert(int count) {
    _giftNumBg->setVisible(count != 0);
    _giftNumLabel->setString(std::to_string(count));
    if (auto* lobby = dynamic_cast<GiftAlertOwner*>(getParent()))
        lobby->setGiftAlert(count);
}
