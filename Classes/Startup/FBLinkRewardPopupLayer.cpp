#include "Startup/FBLinkRewardPopupLayer.h"

#include "ScreenSwitch.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"

bool FBLinkRewardPopupLayer::init() {
    bind("_descLabel", _descLabel);
    onMenu("clickOK", &FBLinkRewardPopupLayer::clickOK, Sound::Click);
    return Popup::init() && addCCBNode("ccbi/FBLinkRewardPopupLayer.ccbi");
}

void FBLinkRewardPopupLayer::setCoinsAndDisplay(int coins) {
    _descLabel->setString(
        fmt::format("{} {} been added to your account.\nEnjoy the game!", coins, coins < 2 ? "has" : "have"));
}

void FBLinkRewardPopupLayer::clickOK() {
    engine::log("FBLinkRewardPopupLayer::clickOK");
    screens()->goToHome();
}
