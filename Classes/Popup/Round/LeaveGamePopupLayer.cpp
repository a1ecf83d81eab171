#include "Popup/Round/LeaveGamePopupLayer.h"

#include "CCExtensions/MediaUtils.h"

bool LeaveGamePopupLayer::init() {
    onMenu("clickLeave", &LeaveGamePopupLayer::clickLeave);
    onMenu("clickClose", &LeaveGamePopupLayer::removePopup);
    return Popup::init() && addCCBNode("ccbi/LeaveGamePopupLayer.ccbi");
}

void LeaveGamePopupLayer::clickLeave() {
    MediaUtils::playEffect("click.mp3");
    removePopup();
    _round.call(&RoundPopupOpener::leaveRound);
}
