/*
 * Sells auto-daub for a card during a round and keeps the stick nodes of the cards in view in step
 * with the purchase. A click marks the card as asked and posts the request; the reply either takes
 * that mark back or turns auto-daub on. `_cardBuyingAutoDaub` links the click to its reply and
 * holds off a second purchase meanwhile.
 */
#include "Ingame/InGameRoomViewLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/CardNode.h"
#include "Popup/Common/Message.h"
#include "Popup/Round/AutoDaubPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"

using namespace engine;

void InGameRoomViewLayer::setAutoDaubEnable(bool enabled) {
    InGameBackgroundLayer::setAutoDaubEnable(enabled);
    selectPageNode();
}

void InGameRoomViewLayer::updateStickNodes() const {
    using enum CardNode::AutoDaub;
    const bool affordable =
        _autoDaubOffer && currencyOfPrice(_autoDaubOffer->costType).balance() >= _autoDaubOffer->cost;
    for (const InGameCardData* card : deck().getCards()) {
        if (!card->inView)
            continue;
        // A card whose purchase is asked for or done is no longer on offer, so the refresh after a
        // click already shows its stick as unavailable.
        const bool onOffer =
            affordable && card->status == InGameCardStatus::Normal && card->autoDaubPurchase == AutoDaubPurchase::None;
        const auto otherwise = onOffer ? OnOffer : Unavailable;
        CardNode(*card->node).updateStickNode(card->autoDaub ? Running : otherwise);
    }
}

void InGameRoomViewLayer::clickStick(Node* button) {
    auto* card = button->getUserObject<InGameCardData>();
    if (!card || _cardBuyingAutoDaub)
        return;
    _cardBuyingAutoDaub = card;
    card->autoDaubPurchase = AutoDaubPurchase::Asked;
    updateStickNodes();
    MediaUtils::playEffect("click.mp3");
    post(AutoDaubPopupLayer::request(_room.rid, 1, _gameMode), &InGameRoomViewLayer::autoDaubCallback);
}

void InGameRoomViewLayer::autoDaubCallback(const ApiResponse& reply) {
    // Taking the card out of the member lets the next purchase start, after a failure as well.
    const RefPtr<InGameCardData> card = std::move(_cardBuyingAutoDaub);
    if (reply.suc <= 0) {
        card->autoDaubPurchase = AutoDaubPurchase::None;
        updateStickNodes();
        AutoDaubPopupLayer::failure(reply).open(Popup::topmostParent(), WarningZ, this);
        return;
    }
    UserUtils::setUserInfo(reply.getinfo);
    _autoDaubEnabled = true;
    // Card ids count from 1 and the flags from 0: card 1 has flag 0.
    _autoDaubFlags[card->cardId - 1] = true;
    card->autoDaub = true;
    card->autoDaubPurchase = AutoDaubPurchase::Bought;
    updateStickNodes();
    if (card->inView)
        CardNode(*card->node).playAutoDaubBought();
}
