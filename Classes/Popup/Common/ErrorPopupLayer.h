/*
 * Declares a popup with one message label, created from a text, from a server reply or empty.
 */
#pragma once

#include "Popup/Popup.h"

namespace engine {
class BitmapLabel;
}

/// Shows why the server refused a request.
class ErrorPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    // Goes through the plain init, which leaves the label's text as the layout has it.
    [[nodiscard]] static ErrorPopupLayer* create() { return engine::make<ErrorPopupLayer>(); }
    [[nodiscard]] static ErrorPopupLayer* create(const std::string& text);
    [[nodiscard]] static ErrorPopupLayer* create(const ApiResponse& reply);
    bool init() override;
    bool init(const std::string& text);

private:
    engine::RefPtr<engine::BitmapLabel> _errMsgText;
};
