#pragma once

#include "Popup/Popup.h"

/// Greets a new player, before the tutorial.
class WelcomeLayer final : public Popup {
public:
    [[nodiscard]] static WelcomeLayer* create() { return engine::make<WelcomeLayer>(); }
    bool init() override;

    void setCaller(engine::Layer* caller) { _caller = caller; }

private:
    engine::Layer* _caller = nullptr;
};
