#pragma once

#include "Popup/Popup.h"

/// Sends the player to the store for a newer version. Without its close button there is no way past it.
class VersionUpdatePopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static VersionUpdatePopupLayer* create() { return engine::make<VersionUpdatePopupLayer>(); }
    bool init() override;

    void setCloseButtonVisible(bool visible) { _closebtn->setVisible(visible); }
    void keyBackClicked() override {}

private:
    static void updateNowButtonTapped();
    void closeButtonTapped();

    engine::RefPtr<engine::Node> _descLabel;
    engine::RefPtr<engine::Node> _closebtn;
};
