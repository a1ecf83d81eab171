/*
 * Holds the state that ties polling, sending and the reply handlers together: the lines on screen,
 * the server time reached so far and the number of open requests. The popup is also the delegate
 * of its own edit box.
 */
#pragma once

#include "Popup/Popup.h"
#include "Services/Replies/RoomChat.h"
#include "engine/widgets/EditBox.h"

#include <deque>

/// The chat of a room: polls for new lines while it is open, and sends what the player types.
class ChatRoomPopupLayer final : public Popup, public PopupCallbackDelegate, public engine::EditBoxDelegate {
public:
    [[nodiscard]] static ChatRoomPopupLayer* create() { return engine::make<ChatRoomPopupLayer>(); }
    bool init() override;

    void onTouchMoved(const engine::Touch& touch) override;

    void onEditingBegan(engine::EditBox* box) override;
    void onEditingEnded(engine::EditBox* box) override;
    void onTextChanged(engine::EditBox* box, const std::string& text) override;

private:
    bool addInputBox();
    void updateMenuDelegate();

    [[nodiscard]] ApiRequest chatRequest(const std::string& action);
    void getChatMessage();
    void getChatMessageCallback(const ApiResponse& reply);
    void skipGetChatMessageCallback(const ApiResponse& reply);
    void addLine(const ChatLine& entry);
    void sendButtonTapped();
    void sendChatMessage();

    engine::RefPtr<engine::Layer> _messageLayer;
    engine::RefPtr<engine::Node> _textBoxNode;
    engine::RefPtr<engine::Node> _scrollBarBg;
    engine::RefPtr<engine::Node> _scrollBar;
    engine::RefPtr<engine::EditBox> _input;
    engine::RefPtr<engine::TrueTypeLabel> _typing;

    // Oldest first. Each label is a child of _messageLayer as well, so dropping one means removing
    // it from both.
    std::deque<engine::RefPtr<engine::Node>> _lines;
    float _totalHeight = 0; ///< Of all the lines there have been.
    // Server time of the last reply whose lines were read, 0 before the first.
    int _lastTs = 0;
    // The value of _lastTs when the latest request was built.
    int _tsAtLastRequest = 0;
    // Raised by chatRequest() and lowered once by either reply handler.
    int _requestsInFlight = 0;
};
