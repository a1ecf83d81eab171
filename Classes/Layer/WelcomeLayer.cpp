/*
 * Shows the welcome popup, whose start button does nothing but close it.
 */
#include "Layer/WelcomeLayer.h"

bool WelcomeLayer::init() {
    onMenu("startTutorialTapped", &Popup::removePopup);
    if (!Popup::init() || !addCCBNode("ccbi/TutorialWelcomePopupLayer.ccbi"))
        return false;
    setOpacity(180);
    return true;
}
