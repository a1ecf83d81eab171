#pragma once

#include "Services/Bridges/AlertHelper.h"
#include "engine/core/Log.h"

/// The offer of more games as a platform dialog, which this platform does not show.
class MoreGameAlert final : public AlertDelegate {
public:
    void popAlert(int /*type*/) {}
    void clickedButtonAtIndex(int index) override {
        engine::log("%s button Tapped", index == 0 ? "Close" : "Get It Now");
    }
};
