/*
 * Builds the gift center's list and prepares its rows for taps. init() creates the empty list and
 * asks Facebook for the friends; their arrival in fbFriends() makes loadReceivePage() fill the
 * list with stored notifications, followed by suggested friends. createNode() ties both buttons of
 * a row to one GiftRequestObject, from which the accept and send handlers learn what the row is
 * about. Shortly after a rebuild, updateMenu() sets the touch priority of the new rows.
 */
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/SlideLayerVertical.h"
#include "Popup/Social/GiftRules.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float rowHeight = 63;
constexpr float menuDelay = 0.5F;
constexpr float pointsPerPicturePixel = 0.41F;

void showItem(Sprite* icon, const Item& item) {
    if (!icon)
        return;
    icon->setImage(CommonUtils::getItemString(item.itemType, item.iid));
    // A treasure has a picture of its own among its room's images. If those cannot be loaded, the
    // general image set above remains.
    if (item.itemType == ItemType::Treasure && CommonUtils::addRoomPlistToCache(item.isDynamic, item.roomId))
        CommonUtils::spriteSetSpriteFrame(icon, fmt::format("{}.png", item.iid));
    constexpr float side = 34;
    // Has to follow the choice of image, whose width it uses: an icon 68 wide is scaled by 0.5.
    // The lower bound of 1 avoids a division by zero for an empty image.
    icon->setScale(side / std::max(icon->getContentSize().width, 1.F));
}

bool wasAskedToday(const std::string& friendId) {
    const std::vector<std::string> asked = UserUtils::getSendReqFbIds();
    return std::ranges::find(asked, friendId) != asked.end();
}

} // namespace

GiftRequestPopupLayer2* GiftRequestPopupLayer2::create() {
    return make<GiftRequestPopupLayer2>();
}

GiftRequestPopupLayer2::~GiftRequestPopupLayer2() = default;

bool GiftRequestPopupLayer2::init() {
    bind("_emptyNotice", _emptyNotice);
    onMenu("removePopup", &Popup::removePopup);
    onMenu("clickAccept", &GiftRequestPopupLayer2::clickAccept);
    onMenu("clickSend", &GiftRequestPopupLayer2::clickSend);
    if (!Popup::init() || !addCCBNode("ccbi/GiftRequestPopupLayer2.ccbi"))
        return false;

    showLoading();
    _list = SlideLayerVertical::create(65, 75, 445, 235);
    _popupContainerLayer->addChild(_list);
    // Comes after the list is created, because the answer is handled by fbFriends(), which fills
    // that list.
    FBUtils::getFriends(this);
    return true;
}

void GiftRequestPopupLayer2::fbFriends(const std::vector<FBFriend>& friends) {
    // Stored even when the rebuild is put off, so that the next loadReceivePage() has the current
    // friends.
    _friends = friends;
    // A row that waits for its answer still needs its nodes.
    if (_accepting || _sending)
        return;
    loadReceivePage();
    hideLoading();
}

void GiftRequestPopupLayer2::loadReceivePage() {
    showLoading();
    _list->cleanAllChildNode();

    const std::string ownId = UserUtils::getFacebookId();
    std::vector<FBGiftNotification> rows = DataUtils::getFBGiftNotifications(ownId);
    std::ranges::move(gifts::suggestionsFor(ownId, _friends, UserUtils::getSendGiftFbIds()), std::back_inserter(rows));

    float y = 0;
    for (const FBGiftNotification& row : rows) {
        // y moves on only for a row that was built, so a failed one leaves no gap: the rows lie at
        // 0, -63, -126 and so on.
        if (Node* node = createNode(row)) {
            node->setPosition(0, y);
            _list->addChildNode(node, rowHeight);
            y -= rowHeight;
        }
    }
    _emptyNotice->setVisible(rows.empty());
    scheduleOnce(&GiftRequestPopupLayer2::updateMenu, menuDelay);
}

Node* GiftRequestPopupLayer2::createNode(const FBGiftNotification& notification) {
    Node* node = getCCNodeFromCCB("ccbi/GiftRequestReceiveNode.ccbi", this);
    if (!node)
        return nullptr;
    auto* acceptButton = sceneChild<MenuItem>(sceneChild(node, MenuTag), AcceptTag);
    auto* sendButton = sceneChild<MenuItem>(sceneChild(node, MenuTag), SendTag);
    if (!acceptButton || !sendButton)
        return nullptr;
    // The buttons keep the row object alive, while it refers to the send button by a plain
    // pointer. A counted reference there would form a cycle that is never released.
    auto* row = make<GiftRequestObject>(notification, sendButton);
    acceptButton->setUserObject(row);
    sendButton->setUserObject(row);

    // Facebook's pictures have the same number of pixels at either resolution.
    if (auto* picture = sceneChild<Sprite>(node, PictureTag))
        FBUtils::setFacebookProfilePictureAsyncScale(callbackAllowedObjects(), picture, notification.fromFbId,
                                                     CommonUtils::getImgScale() * pointsPerPicturePixel);
    const Item item = DataUtils::getItem(notification.itemId);
    setChildText(node, TextTag, gifts::rowText(notification, item));
    showItem(sceneChild<Sprite>(node, ItemIconTag), item);

    // Anything but a gift, be it a friend's request or a suggestion, shows the send button and its
    // marker instead.
    const bool received = notification.type == FB_APPREQUEST_TYPE::Gift;
    setChildVisible(node, GiftMarkerTag, received);
    setChildVisible(node, SendMarkerTag, !received);
    acceptButton->setVisible(received);
    sendButton->setVisible(!received);
    // Only a suggestion can be disabled, when its friend is among those already asked. A request
    // from a friend can be answered regardless.
    sendButton->setEnabled(notification.type != gifts::suggestion || !wasAskedToday(notification.fromFbId));
    return node;
}

void GiftRequestPopupLayer2::updateMenu() {
    updateChildMenu(_list);
    // A row that was in reach early may be waiting for its answer by now.
    if (!_accepting && !_sending)
        hideLoading();
}

void GiftRequestPopupLayer2::updateChildMenu(Node* node) {
    resetTargetChildrenTouchPriority(node, getTouchPriority());
}

bool GiftRequestPopupLayer2::checkMoveLayerBtnTouch(const Node* button) const {
    // Scrolling can carry a row's buttons out of the visible list, where a tap must not count.
    // Partial overlap with the list's area is enough.
    return button->getWorldBoundingBox().intersects(_list->getTouchArea());
}

Node* GiftRequestPopupLayer2::rowPart(const Node* button, RowTag tag) {
    // Climbs from the button to its menu and from there to the row, so it depends on the nesting
    // that createNode() expects: buttons directly in the menu, the menu directly in the row.
    return sceneChild(button->getParent()->getParent(), tag);
}

void GiftRequestPopupLayer2::showRowPart(const Node* button, RowTag tag, bool visible) {
    if (Node* part = rowPart(button, tag))
        part->setVisible(visible);
}
