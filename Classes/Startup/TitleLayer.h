#pragma once

#include "GameLayer.h"
#include "Popup/PopupCallbackDelegate.h"

/// What the loading and the download screen share: the title picture, and the way on to the login choice.
class TitleLayer : public GameLayer, public PopupCallbackDelegate {
protected:
    bool initTitle();
    static void leaveForPlayMethod();

    engine::RefPtr<engine::Node> _progressBarParentNode, _progressBarMaskSprite, _progressBarSprite, _progressSprite,
        _progressLabel;
};
