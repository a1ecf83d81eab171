#pragma once

#include "GameLayer.h"
#include "Popup/PopupCallbackDelegate.h"

/// A modal layer: a pale backdrop that swallows every touch, and a container that pops in.
class Popup : public GameLayer {
public:
    static constexpr int popupTag = 9999;

    Popup();

    bool init() override;

    /// Tells the opener and plays the pop-in, which ends with `onFinishPopup`.
    virtual void popup();
    virtual void onFinishPopup() {}
    /// Tells the opener and goes. Only the first call does anything.
    virtual void removePopup();
    virtual void keyBackClicked();
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }

    virtual void setCallbackDelegate(PopupCallbackDelegate* delegate) { _callbackDelegate = delegate; }
    /// Null once the opener is gone.
    [[nodiscard]] PopupCallbackDelegate* getCallbackDelegate() const { return _callbackDelegate.get(); }
    /// The popup to hand to the opener when this one closes. This one owns it until then.
    void setNextPopup(Popup* next) { _nextPopup = next; }
    void handChainTo(Popup& successor) { successor._nextPopup = std::move(_nextPopup); }
    [[nodiscard]] engine::Layer* getPopupContainerLayer() const { return _popupContainerLayer; }

    /// The innermost of the popups that are stacked on the node; null when there is none.
    [[nodiscard]] static Popup* getTopMostPopup(engine::Node* node);
    /// Where a popup goes that must cover everything: the topmost popup, else the current screen.
    [[nodiscard]] static engine::Node* topmostParent();

    void connectFB();
    /// Loops the image files that the printf pattern names, from 1 to `count`.
    [[nodiscard]] static engine::Action createAnimation(int count, const std::string& pattern);
    static void showMask();

    void draw(engine::Renderer& renderer) override;
    void cleanup() override;

protected:
    [[nodiscard]] bool hasNextPopup() const { return _nextPopup != nullptr; }

    engine::RefPtr<engine::Layer> _popupContainerLayer;

private:
    DelegateSlot<PopupCallbackDelegate> _callbackDelegate;
    engine::RefPtr<Popup> _nextPopup;
    bool _removed = false;
};

/// Adds a popup that was just created to the parent and opens it. Gives it back; null when either is missing.
template <class P>
P* openPopup(P* popup, engine::Node* parent, int zOrder = 0, PopupCallbackDelegate* delegate = nullptr) {
    if (!popup || !parent)
        return nullptr;
    if (delegate)
        popup->setCallbackDelegate(delegate);
    parent->addChild(popup, zOrder);
    popup->popup();
    return popup;
}
