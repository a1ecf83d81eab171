#pragma once

#include "GameLayer.h"
#include "Popup/PopupCallbackDelegate.h"

/// The game screen.
class InGameRoomViewLayer final : public GameLayer, public PopupCallbackDelegate {
public:
    void goToWaitingRoom() {}
};
