/*
 * Ties the progress nodes of the LoadingLayer scene to the members, naming them before the scene
 * is read, and leads on to the play method choice after starting the main scene's check loop.
 */
#include "Startup/TitleLayer.h"

#include "MainScene.h"

bool TitleLayer::initTitle() {
    bind("_progressBarParentNode", _progressBarParentNode);
    bind("_progressBarMaskSprite", _progressBarMaskSprite);
    bind("_progressBarSprite", _progressBarSprite);
    bind("_progressSprite", _progressSprite);
    bind("_progressLabel", _progressLabel);
    return initWithCCB("ccbi/LoadingLayer.ccbi");
}

void TitleLayer::leaveForPlayMethod() {
    mainScene()->startCheckCachedShopPackageDataLoop();
    mainScene()->goToPlayMethod();
}
