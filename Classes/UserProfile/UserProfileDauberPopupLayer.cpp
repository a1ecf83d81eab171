/*
 * Shows the daubers and inks, and sends purchases and choices to the server. Tiles start from the
 * item data alone, so an owned dauber can look for sale until the first reply arrives;
 * initApiCallBack then marks what is owned, and later successful replies go through it too. Dauber
 * and ink are sent together, so changing one repeats the stored value of the other. _buyReady and
 * _setReady each keep a second request of their kind from starting too early.
 */
#include "UserProfile/UserProfileDauberPopupLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CCRadioMenu.h"
#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Database/DataUtils.h"
#include "Services/Model/Currency.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/UserItems.h"
#include "StackZ.h"
#include "UserProfile/UserProfileDauberNode.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

using State = UserProfileDauberNode::DauberState;

constexpr int dauberType = static_cast<int>(ItemType::Dauber);
constexpr float dotsX = 303;

// Level 1 when the item names no level; otherwise its first level requirement counts.
int unlockLevelOf(const Item& item) {
    const auto level = std::ranges::find(item.prereqs, PrereqType::Level, &Prereq::type);
    return level == item.prereqs.end() ? 1 : level->value;
}

State stateBeforeOwnersAreKnown(const Item& item) {
    if (item.iid == UserUtils::getDauberIdInUse())
        return State::Active;
    return item.unlocked ? State::Buyable : State::Locked;
}

// A price of 500 against a balance of 320 gives 180; with 800 it gives -300, and buyItem takes
// anything up to 0 as affordable. Other price types give 0 and leave the decision to the server.
int shortfallFor(const Item& item) {
    const ItemType type = item.priceType;
    const bool needsBalance = type == ItemType::Coins || type == ItemType::Chips || type == ItemType::Tokens;
    return needsBalance ? item.price - balanceOf(type) : 0;
}

} // namespace

bool UserProfileDauberPopupLayer::init() {
    bind("_menu", _menu);
    onMenu("colorButtonTapped", &UserProfileDauberPopupLayer::colorButtonTapped);
    if (!initTab("ccbi/UserProfileDauberPopupLayer.ccbi"))
        return false;
    _lackItemAlert.setPopupParent(this);
    // The tiles come first, as both the colouring and the reply walk through them.
    loadDaubers();
    showColorInUse();

    showLoading();
    post(playerRequest().getUserItems(dauberType), &UserProfileDauberPopupLayer::initApiCallBack,
         &UserProfileDauberPopupLayer::initApiCallBackError);
    return true;
}

void UserProfileDauberPopupLayer::loadDaubers() {
    SlideLayer* pager = addTilePager(dotsX, handler(&UserProfileDauberPopupLayer::nodeTapped));
    const DauberColor color{UserUtils::getDauberColorInUse()};
    for (const Item& item : DataUtils::getItemsByType(ItemType::Dauber)) {
        if (auto* tile = UserProfileDauberNode::create(item.iid, stateBeforeOwnersAreKnown(item), color,
                                                       unlockLevelOf(item), item.priceType, item.price)) {
            pager->addChildNode(tile);
            _tiles.emplace_back(tile);
        }
    }
}

void UserProfileDauberPopupLayer::showColorInUse() {
    const int color = UserUtils::getDauberColorInUse();
    for (const auto& tile : _tiles)
        tile->setColor(DauberColor{color});
    // The ink's number is also its button's tag, which colorButtonTapped reads back.
    _menu->setSelectedItem(sceneChild<MenuItem>(_menu, color));
}

void UserProfileDauberPopupLayer::initApiCallBack(const ApiResponse& reply) {
    std::set<int> owned{defaultDauberId};
    for (const UserItem& item : readUserItems(reply).items) {
        if (item.type == ItemType::Dauber)
            owned.insert(item.iid);
    }
    // The dauber in use wins over the list. One that was Active and no longer is becomes Owned
    // even if the reply leaves it out, while other unlisted tiles keep their state.
    for (const auto& tile : _tiles) {
        if (tile->getIid() == UserUtils::getDauberIdInUse())
            tile->setState(State::Active);
        else if (owned.contains(tile->getIid()) || tile->getState() == State::Active)
            tile->setState(State::Owned);
    }
    showColorInUse();
    reopenSoon(_setReady);
}

void UserProfileDauberPopupLayer::initApiCallBackError(const ApiResponse& reply) {
    // Run all the same, so that the default dauber is usable and _setReady comes up again.
    initApiCallBack(reply);
    // Without a word of explanation, daubers that were paid for would seem to be for sale again.
    openPopup(ConnectionErrorPopupLayer::create(true, false), this, MessageZ);
}

void UserProfileDauberPopupLayer::nodeTapped(UserProfileDauberNode* tile) {
    // Locked and Active tiles do not react.
    if (tile->getState() == State::Buyable)
        buyItem(tile->getIid());
    else if (tile->getState() == State::Owned)
        setDauber(tile->getIid(), UserUtils::getDauberColorInUse());
}

void UserProfileDauberPopupLayer::colorButtonTapped(Node* button) {
    setDauber(UserUtils::getDauberIdInUse(), button->getTag());
}

void UserProfileDauberPopupLayer::buyItem(int itemId) {
    MediaUtils::playEffect("click.mp3");
    const Item item = DataUtils::getItem(itemId);
    if (const int shortfall = shortfallFor(item); shortfall > 0) {
        _lackItemAlert.popAlert(item.priceType, shortfall);
        return;
    }
    showLoading();
    // Only the first tap sends a purchase; the flag comes back a second after the reply, whether
    // it succeeded or not.
    if (std::exchange(_buyReady, false))
        post(playerRequest("item", "buy").json("iid", itemId).getUserInfo().getUserItems(dauberType),
             &UserProfileDauberPopupLayer::buyItemCallback);
}

void UserProfileDauberPopupLayer::buyItemCallback(const ApiResponse& reply) {
    if (reply.succeeded()) {
        // Stored first, because initApiCallBack reads the dauber and ink in use from UserUtils.
        UserUtils::setUserInfo(reply.getinfo);
        ScreenSwitch::loadUserInfomation();
        initApiCallBack(reply);
    }
    reopenSoon(_buyReady);
}

void UserProfileDauberPopupLayer::setDauber(int itemId, int color) {
    if (!std::exchange(_setReady, false))
        return;
    showLoading();
    MediaUtils::playEffect("click.mp3");
    post(playerRequest("user", "set_dauber")
             .json("iid", itemId)
             .json("color", color)
             .getUserInfo()
             .getUserItems(dauberType),
         &UserProfileDauberPopupLayer::setDauberCallback, &UserProfileDauberPopupLayer::setDauberErrorCallback);
}

void UserProfileDauberPopupLayer::setDauberCallback(const ApiResponse& reply) {
    UserUtils::setUserInfo(reply.getinfo);
    initApiCallBack(reply);
}

void UserProfileDauberPopupLayer::setDauberErrorCallback(const ApiResponse& /*reply*/) {
    // Puts the menu and the tints back to the stored ink, since the tapped button may already look
    // chosen.
    showColorInUse();
    reopenSoon(_setReady);
}
