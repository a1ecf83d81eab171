/*
 * Hides any loading indicator as it opens, then either closes or switches to the login choice,
 * depending on the button tapped.
 */
#include "Popup/Lobby/GuestFacebookPopupLayer.h"

#include "ScreenSwitch.h"

bool GuestFacebookPopupLayer::init() {
    onMenu("continueTapped", &GuestFacebookPopupLayer::continueTapped, Sound::Click);
    onMenu("closeButtonTapped", &Popup::removePopup);
    hideLoading();
    return Popup::init() && addCCBNode("ccbi/GuestFacebookPopupLayer.ccbi");
}

void GuestFacebookPopupLayer::continueTapped() {
    screens()->goToPlayMethod();
}
