/*
 * Posts the notice on which screens reread the player's figures.
 */
#include "ScreenSwitch.h"

#include "engine/core/NotificationCenter.h"

void ScreenSwitch::loadUserInfomation() {
    engine::NotificationCenter::shared().post(userInformationChanged);
}
