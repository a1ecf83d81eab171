/*
 * Ends a round that lost its connection: the kind of refund is recorded first, then a popup with
 * the news is created, which the caller has to open.
 */
#include "Ingame/LostRound.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"

void recordRefundOwed(bool withAutoDaub) {
    UserUtils::setRefundType(withAutoDaub ? RefundType::CardsAndAutoDaub : RefundType::Cards);
}

Popup* lostRound(bool withAutoDaub) {
    recordRefundOwed(withAutoDaub);
    return ConnectionErrorPopupLayer::create("Your internet connection has been lost, \nplease try again later. \n"
                                             "Your consumable items have been refunded.",
                                             false, true, ConnectPage::PlayMethod);
}
