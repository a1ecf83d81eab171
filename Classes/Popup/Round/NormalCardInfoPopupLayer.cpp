/*
 * Shows one of two panels, picked once in init() by whether the reward multiplier is still
 * running. Buying replaces this popup with the double payout one.
 */
#include "Popup/Round/NormalCardInfoPopupLayer.h"
#include "SceneNodes.h"

#include "Popup/Shop/DoublePayoutPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "engine/widgets/ControlButton.h"

namespace {

enum Tag { OfferTag = 1, RunningTag = 2 };

} // namespace

bool NormalCardInfoPopupLayer::init() {
    bind("_btnBuy", _btnBuy);
    bind("_btnPlay1", _btnPlay1);
    bind("_btnPlay2", _btnPlay2);
    onControl("clickClose", &Popup::removePopup);
    onControl("clickPlay", &Popup::removePopup);
    onControl("clickBuy", &NormalCardInfoPopupLayer::clickBuy);
    if (!Popup::init() || !addCCBNode("ccbi/NormalCardInfoPopupLayer.ccbi"))
        return false;

    // The expiry second itself no longer counts: with an expiry of 100, 99 is running and 100
    // brings the offer back.
    const bool running = engine::Clock::nowSeconds() < UserUtils::getRewardMultiplierExpiry();
    setChildVisible(_popupContainerLayer, OfferTag, !running);
    setChildVisible(_popupContainerLayer, RunningTag, running);
    return true;
}

void NormalCardInfoPopupLayer::clickBuy() {
    // Opened on the parent, because this popup is about to go, and given the same delegate.
    openPopup(DoublePayoutPopupLayer::create(), getParent(), 0, getCallbackDelegate());
    removePopup();
}
