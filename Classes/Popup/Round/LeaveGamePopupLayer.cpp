#include "Popup/Round/LeaveGamePopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/InGameBackgroundLayer.h"

bool LeaveGamePopupLayer::init() {
    onMenu("clickLeave", &LeaveGamePopupLayer::clickLeave);
    onMenu("clickClose", &LeaveGamePopupLayer::removePopup);
    return Popup::init() && addCCBNode("ccbi/LeaveGamePopupLayer.ccbi");
}

void LeaveGamePopupLayer::clickLeave() {
    MediaUtils::playEffect("click.mp3");
    removePopup();
    if (dynamic_cast<InGameBackgroundLayer*>(getCallbackDelegate()))
        InGameBackgroundLayer::goToHome();
}
