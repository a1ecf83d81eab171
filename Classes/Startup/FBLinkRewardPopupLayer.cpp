#include "Startup/FBLinkRewardPopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "MainScene.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"

bool FBLinkRewardPopupLayer::init() {
    bind("_descLabel", _descLabel);
    onMenu("clickOK", &FBLinkRewardPopupLayer::clickOK);
    return Popup::init() && addCCBNode("ccbi/FBLinkRewardPopupLayer.ccbi");
}

void FBLinkRewardPopupLayer::setCoinsAndDisplay(int coins) {
    _descLabel->setString(
        fmt::format("{} {} been added to your account.\nEnjoy the game!", coins, coins < 2 ? "has" : "have"));
}

void FBLinkRewardPopupLayer::clickOK() {
    MediaUtils::playEffect("click.mp3");
    engine::log("FBLinkRewardPopupLayer::clickOK");
    mainScene()->goToHome();
}
