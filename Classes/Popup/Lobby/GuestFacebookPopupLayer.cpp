#include "Popup/Lobby/GuestFacebookPopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "ScreenSwitch.h"

bool GuestFacebookPopupLayer::init() {
    onMenu("continueTapped", &GuestFacebookPopupLayer::continueTapped);
    onMenu("closeButtonTapped", &Popup::removePopup);
    hideLoading();
    return Popup::init() && addCCBNode("ccbi/GuestFacebookPopupLayer.ccbi");
}

void GuestFacebookPopupLayer::continueTapped() {
    MediaUtils::playEffect("click.mp3");
    screens()->goToPlayMethod();
}
