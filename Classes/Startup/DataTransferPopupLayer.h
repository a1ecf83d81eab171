#pragma once

#include "Startup/LoginQuestionPopup.h"

/// Asks whether a new Facebook account is to take over this device's guest progress.
class DataTransferPopupLayer final : public LoginQuestionPopup {
public:
    [[nodiscard]] static DataTransferPopupLayer* create() { return engine::make<DataTransferPopupLayer>(); }
    bool init() override;
};
