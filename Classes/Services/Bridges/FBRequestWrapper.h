#pragma once

#include "Services/Bridges/FBDelegates.h"

/// Who waits for Facebook's next answer. The latest caller replaces the one before; nothing queues. GL thread only.
struct FBRequestWrapper final {
    [[nodiscard]] static FBRequestWrapper* getInstance();

    DelegateSlot<FBSessionDelegate> sessionDelegate;
    DelegateSlot<FBGraphAPIDelegate> graphDelegate;
    /// Apart, because the lobby polls on a timer and would take the result of a request that the player is still
    /// writing.
    DelegateSlot<FBGraphAPIDelegate> pollDelegate;
    bool connected = false;
};
