/*
 * Fills the top bar with the player's avatar, level and balances, and gives derived screens their
 * helpers for opening popups. init registers names, loads the scene and draws avatar and level
 * once; after that, the observed notification runs loadUserInformation, which renews only the
 * balances and the avatar frame. Everything is looked up by tag below _menuLayer, so nothing can
 * be drawn before the scene is loaded.
 */
#include "Inventory/InventoryMenuLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Inventory/AvatarFrames.h"
#include "MainScene.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "UserProfile/UserProfilePopupLayer.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// These numbers have to agree with the tags in the scene file. Each enum counts the children of a
// different parent, so the same number may occur in several.
enum MenuTag { AvatarTag = 1, LevelPanelTag = 2, BalancesTag = 3 };
enum AvatarPart { PictureTag = 1, FrameTag = 2, GuestPictureTag = 3, LoginButtonTag = 4, FacebookMarkTag = 5 };
enum LevelPart { BarTag = 1, LevelTag = 2, NameTag = 3, ExperienceTag = 4 };
enum BalancePart { ChipsTag = 1, GemsTag = 2 };

} // namespace

bool InventoryMenuLayer::init() {
    bind("_menuLayer", _menuLayer);
    bind("_dailyBonusTimmerLabel", _dailyBonusTimmerLabel);
    onControl("profileButtonTapped", [this] { open(UserProfilePopupLayer::create(), 1); });
    onControl("InventoryMenuLayer::avatarImageTapped",
              [this] { open(UserProfilePopupLayer::create(UserProfilePopupLayer::Tab::AvatarFrames), 1); });
    onControl("InventoryMenuLayer::shopButtonTapped", [this] { openShop(ShopTab::SpecialOffers, 2); });
    onControl("InventoryMenuLayer::addChipsTapped", [this] { openShop(ShopTab::Chips); });
    onControl("InventoryMenuLayer::addGemTapped", [this] { openShop(ShopTab::Tokens); });
    onControl("InventoryMenuLayer::fBLoginButtonTapped", &InventoryMenuLayer::offerFacebook);

    // Empties the shared frame cache, so code that needs a sheet afterwards has to add it again,
    // as LevelButton does on each redraw.
    SpriteFrameCache::shared().removeAllFrames();
    if (!initWithCCB("ccbi/InventoryMenuLayer.ccbi"))
        return false;
    showAvatar();
    showLevel();
    // The balances are not filled here; they wait for the first call of loadUserInformation.
    observe(MainScene::userInformationChanged, &InventoryMenuLayer::loadUserInformation);
    return true;
}

void InventoryMenuLayer::open(Popup* popup, int zOrder) {
    MediaUtils::playEffect("click.mp3");
    openPopup(popup, this, zOrder, this);
}

void InventoryMenuLayer::openShop(ShopTab tab, int zOrder) {
    open(ShopPopupLayer::create(tab), zOrder);
}

void InventoryMenuLayer::offerFacebook() {
    if (UserUtils::getFacebookId().empty())
        open(GuestFacebookPopupLayer::create(), 1);
}

void InventoryMenuLayer::showAvatar() {
    // A guest skips this block and keeps the look the scene was loaded with, apart from the frame.
    if (const std::string facebookId = UserUtils::getFacebookId(); !facebookId.empty()) {
        const Node* avatar = sceneChild(_menuLayer, AvatarTag);
        if (auto* picture = sceneChild<Sprite>(avatar, PictureTag))
            FBUtils::setFacebookProfilePictureAsyncScale(callbackAllowedObjects(), picture, facebookId,
                                                         Director::shared().getContentScaleFactor() / 2);
        setChildVisible(avatar, GuestPictureTag, false);
        setChildVisible(avatar, LoginButtonTag, false);
        setChildVisible(avatar, FacebookMarkTag, true);
    }
    loadAvatarFrame();
}

void InventoryMenuLayer::loadAvatarFrame() {
    // Without a picture for the frame in use, the present one stays.
    if (SpriteFrame* picture = avatarFramePicture(UserUtils::getFrameIdInUse()))
        if (auto* frame = sceneChild<Sprite>(sceneChild(_menuLayer, AvatarTag), FrameTag))
            frame->setSpriteFrame(picture);
}

void InventoryMenuLayer::showLevel() {
    constexpr float fullBar = 101;
    const int experience = UserUtils::getExperience();
    // The target is never below the experience, so the bar cannot overrun. With 120 points at a
    // level asking for 100, the label reads "Exp 120/120" and the share is 1.
    const int target = std::max(DataUtils::getLevel(UserUtils::getLevel()).exp, experience);
    // The divisor is at least 1, which keeps 0 of 0 from dividing by zero.
    const float share = static_cast<float>(experience) / static_cast<float>(std::max(target, 1));

    Node* panel = sceneChild(_menuLayer, LevelPanelTag);
    if (!panel)
        return;
    // At least a tenth of the bar is drawn: with no experience it is 10.1 wide, when full 101.
    if (Node* bar = sceneChild(panel, BarTag))
        bar->setContentSize({fullBar * std::max(share, 0.1F), bar->getContentSize().height});
    setChildText(panel, LevelTag, std::to_string(UserUtils::getLevel()));
    setChildText(panel, ExperienceTag, fmt::format("Exp {}/{}", experience, target));
    if (const Node* name = sceneChild(panel, NameTag))
        CommonUtils::addNameLabel(*panel, *name, formationWithLength(" " + UserUtils::getPlayerName(), 13, "..."), 13);
    panel->setVisible(true);
}

void InventoryMenuLayer::loadUserInformation() {
    if (Node* balances = sceneChild(_menuLayer, BalancesTag)) {
        setChildText(balances, ChipsTag, formatWithEndk(UserUtils::getChipCount()));
        setChildText(balances, GemsTag, formatWithEndk(UserUtils::getTokenCount()));
        balances->setVisible(true);
    }
    loadAvatarFrame();
}

std::string InventoryMenuLayer::formatWithEndk(int value) {
    // The division drops the remainder: 999,999 is written out, 1,234,567 becomes "1234k", and
    // 25,000,000 is capped to "9999k".
    return value < 1'000'000 ? std::to_string(value) : fmt::format("{}k", std::min(value / 1000, 9999));
}
