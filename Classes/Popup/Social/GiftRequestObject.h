#pragma once

#include "Services/Model/FBGiftNotification.h"
#include "engine/core/Ref.h"

namespace engine {
class MenuItem;
}

/// What one row of the gift center stands for. The row's buttons own it.
class GiftRequestObject final : public engine::Ref {
public:
    bool init(const FBGiftNotification& request, engine::MenuItem* button) {
        notification = request;
        sendButton = button;
        return true;
    }

    FBGiftNotification notification;
    engine::MenuItem* sendButton = nullptr;
};
