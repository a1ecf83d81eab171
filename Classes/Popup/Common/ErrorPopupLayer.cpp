/*
 * Fills the error popup's label with a given text or with the message read from a refused reply.
 */
#include "Popup/Common/ErrorPopupLayer.h"

#include "Services/Replies/Refusal.h"
#include "engine/text/BitmapLabel.h"

ErrorPopupLayer* ErrorPopupLayer::create(const std::string& text) {
    return engine::make<ErrorPopupLayer>(text);
}

ErrorPopupLayer* ErrorPopupLayer::create(const ApiResponse& reply) {
    return create(readRefusal(reply).message);
}

bool ErrorPopupLayer::init() {
    bind("_errMsgText", _errMsgText);
    onMenu("ErrorPopupLayer::closeButtonTapped", &Popup::removePopup);
    return Popup::init() && addCCBNode("ccbi/ErrorPopupLayer.ccbi");
}

bool ErrorPopupLayer::init(const std::string& text) {
    // The label is bound only once the plain init has loaded the layout, so the text must come
    // after it.
    if (!init())
        return false;
    _errMsgText->setString(text);
    return true;
}
