/*
 * Turns a Message description into a GenericPopup. The builder calls collect buttons in _choices,
 * and create picks the GenericPopup factory by the number of choices and by whether there is a
 * title. open puts the result on a parent, and replace does so in the place of an existing popup.
 */
#include "Popup/Common/Message.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"

using namespace engine;

Message Message::unstableConnection() {
    return {"Unstable Connection", "Your internet is not stable, please check your internet connection and make sure "
                                   "the network is working properly."};
}

Message Message::installGooglePlay() {
    return Message("Install Google Play",
                   "Install latest version of Google Play or login to Google Play before making any purchase.")
        .button(buttons::btn1S1Green)
        .withoutClose();
}

Message& Message::button(ButtonLook look, std::string caption, std::function<void()> action) {
    _choices.push_back({look, std::move(caption), std::move(action)});
    return *this;
}

Message& Message::withoutClose() {
    _withClose = false;
    return *this;
}

MenuItem* Message::createButton(const Choice& choice) {
    SpriteFrameCache::shared().addSheet("commonBtn.plist");
    // The action is copied into the handler, since the Message is often a temporary that is gone
    // before the tap.
    return MenuItem::create(choice.look.normal, choice.look.pressed, [action = choice.action](Node* sender) {
        Node* ancestor = sender;
        // The button does not know its popup, so the handler climbs from the tapped item through
        // its parents. If it finds none, nothing closes but the action still runs.
        while (ancestor && !dynamic_cast<GenericPopup*>(ancestor))
            ancestor = ancestor->getParent();
        if (ancestor)
            static_cast<GenericPopup*>(ancestor)->removePopup();
        if (action)
            action();
    });
}

GenericPopup* Message::create() const {
    if (_choices.empty())
        return GenericPopup::createWithText(_title, _text, _withClose);
    const Choice& first = _choices.front();
    // Only the first two choices are used; a third would not appear.
    if (_choices.size() > 1)
        return GenericPopup::createWithTopIconText2Btn(_title, createButton(first), createButton(_choices[1]), _text,
                                                       _withClose, first.caption, _choices[1].caption);
    if (_title.empty())
        return GenericPopup::createWithText1BtnWithTitle(createButton(first), _text, first.caption, _withClose);
    return GenericPopup::createWithTopIconText1BtnWithTitle(_title, createButton(first), _text, first.caption,
                                                            _withClose);
}

GenericPopup* Message::open(Node* parent, int zOrder, PopupCallbackDelegate* delegate) const {
    return openPopup(create(), parent, zOrder, delegate);
}

void Message::replace(Popup& popup) const {
    // Opened while the old popup is still attached, because its parent, order and delegate are
    // read from it.
    GenericPopup* message = open(popup.getParent(), popup.getZOrder(), popup.getCallbackDelegate());
    if (message)
        popup.handChainTo(*message);
    popup.removeFromParent();
}
