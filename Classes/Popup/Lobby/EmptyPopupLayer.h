#pragma once

#include "Popup/Popup.h"

/// Says that the player has run out of power-ups and keys, and leads to the shop.
class EmptyPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static EmptyPopupLayer* create() { return engine::make<EmptyPopupLayer>(); }
    bool init() override;

private:
    engine::RefPtr<engine::Node> _titleLabel, _descLabel, _descLabelAnd;
};
