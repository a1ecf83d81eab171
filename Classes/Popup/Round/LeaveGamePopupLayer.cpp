/*
 * Asks for confirmation before leaving a round: Leave closes the popup and then tells the round,
 * while Close just closes.
 */
#include "Popup/Round/LeaveGamePopupLayer.h"

bool LeaveGamePopupLayer::init() {
    onMenu("clickLeave", &LeaveGamePopupLayer::clickLeave, Sound::Click);
    onMenu("clickClose", &LeaveGamePopupLayer::removePopup);
    return Popup::init() && addCCBNode("ccbi/LeaveGamePopupLayer.ccbi");
}

void LeaveGamePopupLayer::clickLeave() {
    removePopup();
    _round.call(&RoundPopupOpener::leaveRound);
}
