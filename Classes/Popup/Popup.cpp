/*
 * Runs the life of a modal layer, from telling the opener and popping in to handing over a queued
 * popup or reporting a plain close. Stacked popups are children that share one tag, and the
 * searches for the topmost one follow that tag downwards. The background mask is shown again on
 * each draw and hidden on cleanup, so when an upper popup goes, the next draw of the one below
 * restores it.
 */
#include "Popup/Popup.h"

#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/MediaUtils.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/SystemUtils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Color backdrop{255, 255, 255, 155};

} // namespace

Popup::Popup() {
    bind("_popupContainerLayer", _popupContainerLayer);
    onMenu("Popup::removePopup", &Popup::removePopup);
}

bool Popup::init() {
    if (!initWithColor(backdrop))
        return false;
    setTouchEnabled(true);
    setTag(popupTag);
    return true;
}

void Popup::popup() {
    using namespace actions;
    constexpr float step = 0.15F;

    _callbackDelegate.call(&PopupCallbackDelegate::popupOnOpen);
    // Without a bound container there is no animation, and onFinishPopup is not called either.
    if (!_popupContainerLayer)
        return;
    _popupContainerLayer->setScale(0.5F);
    // The container goes from 0.5 to 1, 1.1 and back to 1, in three steps of 0.15 that add up to
    // 0.45 seconds.
    _popupContainerLayer->runAction(
        sequence(scaleTo(step, 1), scaleTo(step, 1.1F), scaleTo(step, 1), call([this] { onFinishPopup(); })));
}

void Popup::removePopup() {
    // The flag is set before the delegate is called, so a callback that closes this popup again
    // returns here.
    if (std::exchange(_removed, true))
        return;
    // The local reference keeps the next popup alive during the callback, after the member has
    // been emptied.
    if (const RefPtr<Popup> next = std::move(_nextPopup))
        _callbackDelegate.call(&PopupCallbackDelegate::popupOnRepop, next.get());
    else
        _callbackDelegate.call(&PopupCallbackDelegate::popupOnClose);
    MediaUtils::playEffect("close_popup.mp3");
    removeFromParent();
}

void Popup::keyBackClicked() {
    if (!screens()->isLoading())
        removePopup();
}

Popup* Popup::getTopMostPopup(Node* node) {
    Popup* topmost = nullptr;
    // Each pass steps into the tagged child that was found; a null node ends the loop at once with
    // a null result.
    while (Popup* next = node ? node->getChildByTag<Popup>(popupTag) : nullptr)
        node = topmost = next;
    return topmost;
}

Node* Popup::topmostParent() {
    Node* screen = screens()->getLayer();
    Popup* popup = getTopMostPopup(screen);
    // The profile's tabs open their popups inside its container.
    while (Popup* inner = popup ? getTopMostPopup(popup->_popupContainerLayer) : nullptr)
        popup = inner;
    return popup ? popup : screen;
}

void Popup::connectFB() {
    removePopup();
    FBUtils::connect(nullptr);
}

Action Popup::createAnimation(int count, const std::string& pattern) {
    return actions::repeatForever(
        KTTemplate::utils::CAnimationUtil::CreateAnimateWithMultiFile(pattern, 1, count, 0.05F));
}

void Popup::showMask() {
    // An alpha of 155 becomes about 0.61 on the scale from 0 to 1.
    SystemUtils::setBGMaskAlpha(backdrop.a / 255.F);
    SystemUtils::setBGMaskHidden(false);
}

void Popup::draw(Renderer& renderer) {
    GameLayer::draw(renderer);
    showMask();
}

void Popup::cleanup() {
    SystemUtils::setBGMaskHidden(true);
    GameLayer::cleanup();
}
