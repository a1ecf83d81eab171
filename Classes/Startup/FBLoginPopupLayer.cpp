#include "Startup/FBLoginPopupLayer.h"

#include "Startup/PlayMethodLayer.h"

bool FBLoginPopupLayer::init() {
    return initQuestion("FBLoginPopupLayer", "connectButtonTapped", &PlayMethodLayer::startFacebookLogin,
                        &PlayMethodLayer::loginAsGuest);
}
