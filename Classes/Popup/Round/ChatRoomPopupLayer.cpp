/*
 * Shows a room's chat by polling: one request goes out at once and then one every three seconds,
 * each with the time stamp of the last reply that was read. New lines are stacked downward as
 * labels in a clipped layer, which is moved so that the newest is in view. Sent messages use the
 * same request builder, and their replies may bring lines too. _requestsInFlight holds polling
 * back while a request is out.
 */
#include "Popup/Round/ChatRoomPopupLayer.h"

#include "CCExtensions/ClipLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Utf8.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

constexpr const char* font = "Fonts/AG Book Rounded.ttf";
constexpr float fontSize = 14;
constexpr std::size_t keptLines = 100;
constexpr std::size_t longestLine = 499;
constexpr Size inputSize{240, 40};
/// Out of the way of a phone's keyboard, which has a text field of its own.
constexpr float inputLift = 360;

} // namespace

bool ChatRoomPopupLayer::init() {
    // Registered before the layout loads, because the cast below relies on the message layer's
    // parent being a ClipLayer.
    registerLoader("ClipLayer", [] { return make<ClipLayer>(); });
    bind("_messageLayer", _messageLayer);
    bind("_textBoxNode", _textBoxNode);
    bind("_scrollBarBg", _scrollBarBg);
    bind("_scrollBar", _scrollBar);
    bind("_typing", _typing);
    onMenu("ChatRoomPopupLayer::sendButtonTapped", &ChatRoomPopupLayer::sendButtonTapped, Sound::Click);
    onMenu("ChatRoomPopupLayer::closeButtonTapped", &Popup::removePopup);
    // The input box comes last, since it takes its position from _textBoxNode, which the layout
    // provides.
    if (!Popup::init() || !addCCBNode("ccbi/ChatRoomPopupLayer.ccbi") || !addInputBox())
        return false;

    static_cast<ClipLayer*>(_messageLayer->getParent())->setClippingArea(64, 104, 440, 200);
    _scrollBarBg->setVisible(false);
    _scrollBar->setVisible(false);
    getChatMessage();
    schedule(&ChatRoomPopupLayer::getChatMessage, 3);
    scheduleOnce(&ChatRoomPopupLayer::updateMenuDelegate, 0.5F);
    return true;
}

bool ChatRoomPopupLayer::addInputBox() {
    _input = EditBox::create(inputSize, "invisible.png");
    if (!_input)
        return false;
    _input->setName("chatInput");
    _input->setPosition(_textBoxNode->getPosition());
    _input->setFont(font, fontSize);
    _input->setFontColor(colors::white);
    _input->setPlaceholder("Say something...");
    _input->setMaxLength(300);
    _input->setDelegate(this);
    _popupContainerLayer->addChild(_input);
    return true;
}

void ChatRoomPopupLayer::updateMenuDelegate() {
    // Looks at direct children only, so a menu nested inside another node is passed over.
    for (Node* child : _popupContainerLayer->getChildren()) {
        if (const auto* menu = dynamic_cast<Menu*>(child))
            setTargetChildTouchPriority(menu, getTouchPriority() - 2);
    }
}

// Counts the request while building it, so the caller must post it with handlers that lower the
// count again. One that was built and dropped would stop the polling for good.
ApiRequest ChatRoomPopupLayer::chatRequest(const std::string& action) {
    ++_requestsInFlight;
    _tsAtLastRequest = _lastTs;
    return playerRequest("chat", action)
        .json("ts", _lastTs)
        .json("room_id", UserUtils::getRoomId())
        .json("sub_room_id", UserUtils::getSubRoomId());
}

// Gives up its turn while a request is out, a sent message included, and leaves it to the next
// tick. Two polls from the same stamp would add the same lines twice.
void ChatRoomPopupLayer::getChatMessage() {
    if (_requestsInFlight == 0)
        post(chatRequest("get"), &ChatRoomPopupLayer::getChatMessageCallback,
             &ChatRoomPopupLayer::skipGetChatMessageCallback);
}

// Serves failures and replies whose lines are not wanted. _lastTs stays as it was, so the next
// poll still asks for everything since then.
void ChatRoomPopupLayer::skipGetChatMessageCallback(const ApiResponse& /*reply*/) {
    --_requestsInFlight;
}

void ChatRoomPopupLayer::getChatMessageCallback(const ApiResponse& reply) {
    --_requestsInFlight;
    for (const ChatLine& entry : readRoomChat(reply).lines)
        addLine(entry);
    _lastTs = reply.srv_ts;
    // Drops at most one line for each reply: five new lines on top of 100 leave 104. _totalHeight
    // keeps the dropped height, because the remaining labels do not move.
    if (_lines.size() > keptLines) {
        _lines.front()->removeFromParent();
        _lines.pop_front();
    }
    // Cancels the growth of the list: the last label's bottom edge comes out at about 105 in the
    // parent, however many lines came before.
    _messageLayer->setPositionY(_totalHeight - 150);
}

void ChatRoomPopupLayer::addLine(const ChatLine& entry) {
    const std::string line = utf8::prefix(entry.senderName + ": " + entry.message, longestLine);

    auto* label = TrueTypeLabel::create(line, font, fontSize, {400, 0}, TextAlignment::Left, VerticalAlignment::Center);
    // A line without a label is left out and takes up no height.
    if (!label)
        return;
    label->setColor(entry.senderId == UserUtils::getPlayerId() ? colors::blue : colors::black);
    // Anchored at its top left, so the label hangs down from its position. If the first, at 250,
    // is 20 high, the next starts at 225.
    label->setAnchorPoint({0, 1});
    label->setPosition(20, 250 - std::trunc(_totalHeight));
    _totalHeight += label->getContentSize().height + 5;
    _messageLayer->addChild(label);
    _lines.emplace_back(label);
}

void ChatRoomPopupLayer::sendButtonTapped() {
    sendChatMessage();
}

void ChatRoomPopupLayer::sendChatMessage() {
    // The stamps must be compared before chatRequest() makes them equal. With a poll out since
    // stamp 50 both are 50, so that poll brings the lines and this reply is skipped; once a reply
    // has moved _lastTs to 60, this reply is read.
    const std::string text = _input->getText();
    if (text.empty())
        return;
    // A request from the same time stamp would bring the same lines again.
    const auto onReply = _lastTs == _tsAtLastRequest ? &ChatRoomPopupLayer::skipGetChatMessageCallback
                                                     : &ChatRoomPopupLayer::getChatMessageCallback;
    post(chatRequest("add").json("msg", text).timeout(10), onReply, &ChatRoomPopupLayer::skipGetChatMessageCallback);
    _input->setText("");
    onTextChanged(_input, "");
}

void ChatRoomPopupLayer::onTouchMoved(const Touch& touch) {
    _messageLayer->setPositionY(_messageLayer->getPositionY() + touch.delta().y);
}

void ChatRoomPopupLayer::onEditingBegan(EditBox* box) {
    // A relative move that onEditingEnded() takes back, so the two calls have to come in pairs.
    box->setPositionY(box->getPositionY() + inputLift);
    _typing->setVisible(true);
    onTextChanged(box, box->getText());
}

void ChatRoomPopupLayer::onEditingEnded(EditBox* box) {
    box->setPositionY(box->getPositionY() - inputLift);
    _typing->setVisible(false);
}

/// Stands in for the keyboard's own text field while the box is lifted out of sight.
void ChatRoomPopupLayer::onTextChanged(EditBox* /*box*/, const std::string& text) {
    // Works on whole code points, because cutting single bytes could split a character.
    std::u32string shown = utf8::decode(text) + U'|';
    _typing->setString(utf8::encode(shown));
    // Characters go from the front until the text fits, so the cursor and the latest input stay in
    // view: "Hello|" becomes "ello|".
    while (_typing->getTextSize().width > inputSize.width)
        _typing->setString(utf8::encode(shown.erase(0, 1)));
}
