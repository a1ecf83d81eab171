#pragma once

#include "Popup/Popup.h"

namespace engine {
class ControlButton;
}

/// Explains normal cards, and offers the reward multiplier while none is running.
class NormalCardInfoPopupLayer final : public Popup {
public:
    [[nodiscard]] static NormalCardInfoPopupLayer* create() { return engine::make<NormalCardInfoPopupLayer>(); }
    bool init() override;

private:
    void clickBuy();

    engine::RefPtr<engine::ControlButton> _btnBuy;
    engine::RefPtr<engine::ControlButton> _btnPlay1;
    engine::RefPtr<engine::ControlButton> _btnPlay2;
};
