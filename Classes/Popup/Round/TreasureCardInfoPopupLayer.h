/*
 * Declares a popup that is created through engine::make and prepares its scene in init.
 */
#pragma once

#include "Popup/Popup.h"

/// Explains treasure cards.
class TreasureCardInfoPopupLayer final : public Popup {
public:
    [[nodiscard]] static TreasureCardInfoPopupLayer* create() { return engine::make<TreasureCardInfoPopupLayer>(); }
    bool init() override;
};
