#pragma once

#include "Popup/Popup.h"

namespace engine {
class BitmapLabel;
class MenuItem;
} // namespace engine

/// The screen that Reconnect opens. Any other value acts as the login choice.
enum class ConnectPage { Loading = 1, PlayMethod = 2, Home = 3, WaitingRoom = 4, Download = 5 };

/// Says that a request failed, and offers to close or to start again from a screen that its opener chose.
class ConnectionErrorPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static ConnectionErrorPopupLayer* create(bool withClose, ConnectPage page = ConnectPage::PlayMethod);
    [[nodiscard]] static ConnectionErrorPopupLayer* create(bool withClose, bool withReconnect,
                                                           ConnectPage page = ConnectPage::PlayMethod);
    [[nodiscard]] static ConnectionErrorPopupLayer* create(const std::string& text, bool withClose, bool withReconnect,
                                                           ConnectPage page);
    bool init() override;
    bool init(const std::string& text, bool withClose, bool withReconnect, ConnectPage page);

    void setTitle(const std::string& title);
    void setButtonWithTitle(const std::string& caption);

private:
    void clickClose(engine::MenuItem* sender);
    void clickReconnect(engine::MenuItem* sender);

    engine::RefPtr<engine::BitmapLabel> _label;
    engine::RefPtr<engine::BitmapLabel> _title;
    engine::RefPtr<engine::BitmapLabel> _reconnectLabel;
    engine::RefPtr<engine::Node> _closeHint;
    engine::RefPtr<engine::MenuItem> _reconnect;
    engine::RefPtr<engine::MenuItem> _close;
    ConnectPage _page = ConnectPage::PlayMethod;
};

/// What most failed requests end in: the loading indicator goes, and the popup opens with its close button only.
/// A popup that stays open passes itself, since an error opened beside it would be drawn behind it.
void showConnectionError(engine::Node* parent, PopupCallbackDelegate* delegate = nullptr);
