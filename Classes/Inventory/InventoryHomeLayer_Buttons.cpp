/*
 * Ties the control names of the lobby to what a tap does, and holds the handlers that need more
 * than one call. Most of them end in open or openShop from InventoryMenuLayer, which play the
 * click and make this layer the popup's delegate. Handlers that go elsewhere have to see to the
 * sound themselves.
 */
#include "Inventory/InventoryHomeLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Inventory/Carousel.h"
#include "MainScene.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "Popup/Progression/TournamentPopupLayer.h"
#include "Popup/Shop/MoreGamePopupLayer.h"
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Treasures/TreasuresCollectionOfRoomPopupLayer.h"

namespace {

/// 0 when the catalogue has none.
int tournamentRoomId() {
    // The list needs a name of its own, since the iterator found below points into it. The first
    // tournament room wins.
    const std::vector<Room> rooms = DataUtils::getAllRooms();
    const auto hall = std::ranges::find(rooms, TournamentRoom, &Room::type);
    return hall == rooms.end() ? 0 : hall->rid;
}

} // namespace

void InventoryHomeLayer::declareButtons() {
    onControl("saleButtonTapped", [this] { openShop(ShopTab::SpecialOffers); });
    onControl("addCoinsTapped", [this] { openShop(ShopTab::Coins); });
    onControl("addPowerTapped", [this] { openShop(ShopTab::Power); });
    onControl("addTicketTapped", [this] { openShop(ShopTab::Keys); });
    onControl("achievementButtonTapped", [this] { open(AchievementsPopupLayer::create(), 1); });
    onControl("giftCenterButtonTapped", &InventoryHomeLayer::giftCenterButtonTapped);
    onControl("tournamentButtonTapped", &InventoryHomeLayer::tournamentButtonTapped);
    onControl("moregameButtonTapped", [this] { open(MoreGamePopupLayer::create(), 0); });
    onControl("tipsTapped", &InventoryHomeLayer::tipsTapped);
    onControl(
        "treasureButtonTapped", [] { mainScene()->goToTreasuresCollection(); }, Sound::Click);

    // A swipe has to be long and quick, which is hard work with a mouse.
    const auto turning = [this](void (Carousel::*turn)()) {
        // The carousel is tested at the tap, not when the buttons are declared, because it is
        // built separately from a server reply. The member pointer is captured by value, as the
        // parameter is gone once this returns.
        return [this, turn] {
            if (_carousel)
                std::invoke(turn, *_carousel);
        };
    };
    onControl("previousRoomTapped", turning(&Carousel::moveToPreviousPage));
    onControl("nextRoomTapped", turning(&Carousel::moveToNextPage));
}

void InventoryHomeLayer::giftCenterButtonTapped() {
    if (UserUtils::getFacebookId().empty())
        offerFacebook();
    else
        open(GiftRequestPopupLayer2::create(), 1);
}

void InventoryHomeLayer::tournamentButtonTapped() {
    // Stored before the popup is created, since create is not given a room.
    UserUtils::setRoomId(tournamentRoomId());
    open(TournamentPopupLayer::create(), 0);
}

void InventoryHomeLayer::openCollection(int roomId, int zOrder) {
    const int collectionId = DataUtils::getCollectionIdByRoomId(roomId);
    open(TreasuresCollectionOfRoomPopupLayer::create(collectionId, roomId, DataUtils::getRoom(roomId).isDynamic),
         zOrder);
}

void InventoryHomeLayer::tipsTapped(engine::Node* button) {
    // The button's user data is the key of its tip. A null entry makes the tap do nothing.
    const TipsObject* tip = _tipsVec.at(button->getUserData());
    if (!tip)
        return;
    // Shop, collection and Facebook offer click through open, so only the other branches play the
    // sound here. A player who already has a Facebook id gets just the click.
    switch (tip->action) {
    case TipsObject::Action::EnterRoom:
        MediaUtils::playEffect("click.mp3");
        return doEnterRoom(tip->actionValue);
    case TipsObject::Action::OpenShop:
        return openShop(ShopTab{tip->actionValue});
    case TipsObject::Action::OpenCollection:
        return openCollection(tip->actionValue, 1);
    case TipsObject::Action::OfferFacebook:
        return UserUtils::getFacebookId().empty() ? offerFacebook() : MediaUtils::playEffect("click.mp3");
    default:
        return MediaUtils::playEffect("click.mp3");
    }
}
