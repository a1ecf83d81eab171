#include "Startup/FBLoginPopupLayer.h"

#include "Startup/LoginChoiceOpener.h"

bool FBLoginPopupLayer::init() {
    return initQuestion("FBLoginPopupLayer", "connectButtonTapped", &LoginChoiceOpener::startFacebookLogin,
                        &LoginChoiceOpener::loginAsGuest);
}
