/*
 * Stores the latest reward, shows it on request and then reloads the user information, unless
 * neither amount is positive.
 */
#include "Popup/Shop/UpsellHandler.h"

#include "ScreenSwitch.h"

void UpsellHandler::setReward(int coins, int chips) {
    _coins = coins;
    _chips = chips;
}

void UpsellHandler::popRewardAlert() {
    if (_coins <= 0 && _chips <= 0)
        return;
    _rewardAlert.popAlert(_coins, _chips);
    ScreenSwitch::loadUserInfomation();
}
