/*
 * Builds the connection error popup from its layout and reacts to its two buttons. The shorter
 * create overloads fill in defaults and end in the one that takes a text, whose arguments reach
 * the long init. That init shows or hides the parts and stores the target page, which is not read
 * until Reconnect is tapped. showConnectionError is the shortcut for a failed request.
 */
#include "Popup/Common/ConnectionErrorPopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "ScreenSwitch.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

constexpr const char* defaultText = "Cannot connect to server. Please try to reconnect. \nIf the problem persists, "
                                    "please contact our \ncustomers service support.";

} // namespace

ConnectionErrorPopupLayer* ConnectionErrorPopupLayer::create(bool withClose, ConnectPage page) {
    return create(withClose, true, page);
}

ConnectionErrorPopupLayer* ConnectionErrorPopupLayer::create(bool withClose, bool withReconnect, ConnectPage page) {
    engine::log("ConnectionErrorPopupLayer::init(bool hasCloseBtn)");
    return create(defaultText, withClose, withReconnect, page);
}

ConnectionErrorPopupLayer* ConnectionErrorPopupLayer::create(const std::string& text, bool withClose,
                                                             bool withReconnect, ConnectPage page) {
    return make<ConnectionErrorPopupLayer>(text, withClose, withReconnect, page);
}

// Without arguments the popup offers Reconnect but no close button, so the player can leave it
// only through the login choice.
bool ConnectionErrorPopupLayer::init() {
    return init(defaultText, false, true, ConnectPage::PlayMethod);
}

bool ConnectionErrorPopupLayer::init(const std::string& text, bool withClose, bool withReconnect, ConnectPage page) {
    bind("_label", _label);
    bind("_title", _title);
    bind("_reconnect", _reconnect);
    bind("_reconnectLabel", _reconnectLabel);
    bind("_close", _close);
    bind("_closeHint", _closeHint);
    onMenu("clickReconnect", &ConnectionErrorPopupLayer::clickReconnect);
    onMenu("clickClose", &ConnectionErrorPopupLayer::clickClose);
    // Names and handlers are registered above, before the layout loads, and the bound fields are
    // used only after the load has succeeded.
    if (!Popup::init() || !addCCBNode("ccbi/ConnectionErrorPopupLayer.ccbi"))
        return false;

    _label->setString(text);
    _close->setVisible(withClose);
    _close->setEnabled(withClose);
    _reconnect->setVisible(withReconnect);
    _reconnect->setEnabled(withReconnect);
    _reconnectLabel->setVisible(withReconnect);
    // The hint belongs to a popup that can only be closed: (true, false) shows it, while (true,
    // true) and (false, true) hide it.
    _closeHint->setVisible(withClose && !withReconnect);
    _page = page;
    return true;
}

void ConnectionErrorPopupLayer::setTitle(const std::string& title) {
    _title->setString(title);
}

void ConnectionErrorPopupLayer::setButtonWithTitle(const std::string& caption) {
    _reconnectLabel->setString(caption);
}

void ConnectionErrorPopupLayer::clickClose(MenuItem* sender) {
    engine::log("ConnectionErrorPopupLayer::clickClose");
    // Disabled at once so that a second tap cannot close the popup twice.
    sender->setEnabled(false);
    removePopup();
}

void ConnectionErrorPopupLayer::clickReconnect(MenuItem* sender) {
    engine::log("ConnectionErrorPopupLayer::clickReconnect");
    MediaUtils::playEffect("click.mp3");
    sender->setEnabled(false);
    // The switch takes the popups on the old screen with it, but not one that lies on the scene itself.
    removeFromParent();
    switch (_page) {
    case ConnectPage::Loading:
        return screens()->goToLoading();
    case ConnectPage::Home:
        return screens()->goToHome();
    case ConnectPage::WaitingRoom:
        return screens()->goToWaitingRoom();
    case ConnectPage::Download:
        return screens()->goToDownload();
    // Takes PlayMethod and also values outside the enum, such as 9.
    default:
        return screens()->goToPlayMethod();
    }
}

void showConnectionError(Node* parent, PopupCallbackDelegate* delegate) {
    constexpr int aboveContent = 100;
    GameLayer::hideLoading();
    // Two bools pick the overload with withReconnect, so this means closable, without Reconnect.
    openPopup(ConnectionErrorPopupLayer::create(true, false), parent, aboveContent, delegate);
}
