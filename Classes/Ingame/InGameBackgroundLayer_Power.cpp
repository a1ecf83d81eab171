/*
 * Runs the power bar in a cycle: powerUp charges it step by step, a full bar asks the server for
 * an item, a tap gives that item to the cards, and powerDown drains the bar over the cooldown. The
 * bar's animation and the server's reply finish independently, and showPowerItem offers the item
 * when the second of them arrives. _powerCount is the charge, and _powerUpEnabled blocks charging
 * during the cooldown and after the round.
 */
#include "Ingame/InGameBackgroundLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/RoundArt.h"
#include "Layer/TutorialLayer.h"
#include "Popup/Common/Message.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/RoundActions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;

namespace {

// Counts repeats after the first try, so a request goes out three times at most.
constexpr int retries = 2;
constexpr float secondsPerStep = 0.5F;

void replay(Node& sprite, const Action& action) {
    sprite.stopAllActions();
    sprite.setVisible(true);
    sprite.runAction(action);
}

} // namespace

void InGameBackgroundLayer::powerUp() {
    if (!_powerUpEnabled)
        return;
    if (_powerCount < _powerScale.steps) {
        ++_powerCount;
        scheduleOnce(&InGameBackgroundLayer::updatePower);
    } else if (std::exchange(_getGivenUp, false)) {
        showPowerWaiting();
        getPowerFromServer();
    }
}

void InGameBackgroundLayer::updatePower() {
    const int charge = _powerCount;
    // The tutorial needs no request, since showPowerItem names its item.
    if (charge >= _powerScale.steps && !_tutorial)
        getPowerFromServer();
    if (charge > 0)
        replay(*_powerLight, roundArt::powerBarLight());
    // A charge of 0 means that the bar was just used: it sweeps from the last frame back to 1 over
    // the whole cooldown. Otherwise it moves one step, from the frame of charge - 1 to that of
    // charge, in half a second.
    const Action sweep = charge == 0 ? roundArt::powerBarSweep(PowerScale::frames, 1, _powerCooldown)
                                     : roundArt::powerBarSweep(_powerScale.frameAt(charge - 1),
                                                               _powerScale.frameAt(charge), secondsPerStep);
    // The charge is captured, because _powerCount may rise during the sweep. A newer sweep stops
    // this one together with its final call.
    playOnPowerBar(actions::sequence(sweep, actions::call([this, charge] { afterUpdatePower(charge); })));
}

void InGameBackgroundLayer::playOnPowerBar(const Action& action) {
    // The button stays beneath the overlay, which has no picture until its first frame.
    _powerMenuItem->setEnabled(false);
    replay(*_powerOverlay, action);
}

// Puts the bar into a plain resting state with the button disabled and the item and bubble hidden.
// Callers switch on what they need afterwards, so this has to come first.
void InGameBackgroundLayer::showPowerBar(int charge) {
    const std::string image = roundArt::powerBarImage(_powerScale.frameAt(charge));
    _powerMenuItem->setNormalImage(image);
    _powerMenuItem->setDisabledImage(image);
    _powerMenuItem->setEnabled(false);
    _powerOverlay->stopAllActions();
    _powerOverlay->setImage(image);
    _powerOverlay->setVisible(false);
    _powerThunder->setVisible(charge < _powerScale.steps);
    _powerItemSprite->setVisible(false);
    _upSellBubble->setVisible(false);
}

void InGameBackgroundLayer::afterUpdatePower(int charge) {
    showPowerBar(charge);
    if (charge < _powerScale.steps)
        return replay(*_powerThunder, roundArt::powerThunder());
    if (_getInFlight)
        showPowerWaiting();
    showPowerItem();
}

void InGameBackgroundLayer::showPowerWaiting() {
    showPowerBar(_powerScale.steps);
    playOnPowerBar(roundArt::powerBarWaiting());
}

void InGameBackgroundLayer::showPowerItem() {
    if (_tutorial) {
        _pendingItem = PowerItemId::FreeDaub;
        _powerHalfReady = true;
    }
    // Works as a toggle: the first of bar and reply sets it and waits, the second clears it and
    // offers the item, which also readies it for the next cycle. The tutorial presets it, so its
    // single call offers at once.
    _powerHalfReady = !_powerHalfReady;
    if (!_powerHalfReady)
        offerPowerItem();
}

void InGameBackgroundLayer::offerPowerItem() {
    playOnPowerBar(roundArt::powerBarFull());
    const bool upSell = _noStock && UserUtils::getTokenCount() >= _bubblePrice;
    _upSellBubble->setVisible(upSell);
    // Has to follow playOnPowerBar, which disables the button. With no stock and no affordable
    // bubble the button stays on, and a tap then opens the buy list.
    _powerMenuItem->setEnabled(!upSell);
    _powerItemSprite->stopAllActions();
    _powerItemSprite->setVisible(!upSell);
    if (const char* image = roundArt::getPowerItemSpriteFrame(_pendingItem))
        _powerItemSprite->setImage(image);
    if (const Action ready = roundArt::getPowerItemAnimation(_pendingItem))
        _powerItemSprite->runAction(ready);
}

void InGameBackgroundLayer::powerButtonTapped() {
    if (_powerCount < _powerScale.steps || hasEnded())
        return;
    if (_pendingItem == PowerItemId::None)
        return buyListTapped();

    MediaUtils::playEffect("power_use.mp3");
    const bool variable = _pendingItem == PowerItemId::FreeDaub && !_tutorial;
    givePowerItemToRandomCell(_pendingItem, variable ? Random::between(1, 2) : 1);
    // The item is given and the bar drained before the server hears of it, so the player does not
    // wait for the reply.
    powerDown();
    if (!_tutorial)
        return sendUserPowerRequest(retries);
    _tutorial->setCanTouchRect({232, 45, 114, 30});
    _tutorial->setArrowPosition(200, 55);
    _tutorial->setArrowRotation(35);
    _tutorial->setBoxVisible(false);
}

void InGameBackgroundLayer::powerDown() {
    _powerCount = 0;
    // Shows the full bar until updatePower, now with a charge of 0, starts draining it.
    showPowerBar(_powerScale.steps);
    _powerThunder->setVisible(true);
    setPowerUpEnable(false);
    scheduleOnce(&InGameBackgroundLayer::updatePower);
    // Charging returns when the drain is over, but setPowerUpEnable refuses it if the round has
    // ended meanwhile.
    runAfter(_powerCooldown, [this] { setPowerUpEnable(true); });
}

void InGameBackgroundLayer::stopPower() {
    unschedule(&InGameBackgroundLayer::updatePower);
    unschedule(&InGameBackgroundLayer::getPowerFromServer);
    setPowerUpEnable(false);
    _powerCount = 0;
    showPowerBar(0);
}

void InGameBackgroundLayer::getPowerFromServer() {
    _getInFlight = true;
    post(roundRequest("get_power_item"), &InGameBackgroundLayer::getPowerCallback);
}

void InGameBackgroundLayer::getPowerCallback(const ApiResponse& reply) {
    if (hasEnded())
        return;
    // The first two failures, with the counter at 0 and 1, each ask again after a second; the
    // third gives up. _getInFlight stays true in between, so a bar that fills meanwhile shows as
    // waiting.
    if (!reply.succeeded() && _getRetries++ < retries)
        return scheduleOnce(&InGameBackgroundLayer::getPowerFromServer, 1);
    _getRetries = 0;
    _getInFlight = false;
    if (!reply.succeeded()) {
        _getGivenUp = true;
        showPowerBar(_powerScale.steps);
        return showUnstableConnection();
    }
    _pendingItem = PowerItemId{readPowerItemDraw(reply).iid};
    _noStock = _pendingItem == PowerItemId::None;
    showPowerItem();
}

void InGameBackgroundLayer::sendUserPowerRequest(int retriesLeft) {
    post(roundRequest("use_power_item").getUserInfo(), [this, retriesLeft](const ApiResponse& reply) {
        // A success updates the user's data even after the round has ended, while the warning
        // appears only during it. Only replies that report failed() are sent again, and without a
        // pause.
        if (reply.succeeded())
            UserUtils::setUserInfo(reply.getinfo);
        else if (reply.failed() && retriesLeft > 0)
            sendUserPowerRequest(retriesLeft - 1);
        else if (!hasEnded())
            showUnstableConnection();
    });
}

void InGameBackgroundLayer::showUnstableConnection() {
    Message::unstableConnection().button(buttons::btn2S2Blue).open(Popup::topmostParent(), WarningZ);
}
