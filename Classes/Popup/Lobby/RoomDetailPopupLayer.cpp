/*
 * Shows one room's name, description, winning patterns and level limit, and lets the player enter
 * it. init fills the labels from the room's record, and onFinishPopup sets the pattern picture
 * moving. Play posts a request whose reply arrives in enterRoomCallback, which either shows an
 * error over this popup or closes it and goes to the room. While the tutorial flag is set, Play
 * skips the server and closing is off.
 */
#include "Popup/Lobby/RoomDetailPopupLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "Inventory/RoomEntry.h"
#include "Layer/TutorialLayer.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/ErrorPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/MenuItem.h"

#include <fmt/format.h>

using namespace engine;

bool RoomDetailPopupLayer::init(int roomId) {
    bind("_winPatternImage", _winPatternImage);
    bind("_winPatternText", _winPatternText);
    bind("_playButton", _playButton);
    bind("_disabledRoomImage", _disabledRoomImage);
    bind("_lvLimitText", _lvLimitText);
    bind("_roomStatusText", _roomStatusText);
    bind("_roomTitleText", _roomTitleText);
    onMenu("clickPlay", &RoomDetailPopupLayer::clickPlay);
    onMenu("clickClose", &RoomDetailPopupLayer::clickClose);
    if (!Popup::init() || !addCCBNode("ccbi/RoomDetailPopupLayer.ccbi"))
        return false;

    _roomId = roomId;
    _room = DataUtils::getRoom(roomId);
    _roomTitleText->setString(_room.name);
    _roomStatusText->setString(_room.roomDesc);
    _winPatternImage->setVisible(!_room.patternIds.empty());
    _winPatternText->setString(_room.patternIds.empty() ? "No known pattern" : _room.patternDesc);
    showLevelLimit();
    if (UserUtils::getTutorialFlag())
        startTutorial();
    return true;
}

void RoomDetailPopupLayer::showLevelLimit() {
    // 0 stands for no limit. For a limit of 5, a player at level 4 sees the disabled picture and
    // "Lv 5", and one at level 5 sees Play. Should a room list several level conditions, the last
    // one counts.
    int level = 0;
    for (const Prereq& condition : _room.prereqs) {
        if (condition.type == PrereqType::Level)
            level = condition.value;
    }
    const bool open = level == 0 || UserUtils::getLevel() >= level;
    _playButton->setVisible(open);
    _disabledRoomImage->setVisible(!open);
    _lvLimitText->setVisible(!open);
    _lvLimitText->setString(fmt::format("Lv {}", level));
}

void RoomDetailPopupLayer::startTutorial() {
    TutorialLayer* overlay = TutorialLayer::create("mask_2.png", "invisible.png");
    // Without the overlay the popup still works, so this does not fail init.
    if (!overlay)
        return;
    overlay->setCanTouchRect({229, 118, 110, 23});
    overlay->setArrowPosition(210, 183);
    overlay->setMaskVisible(false);
    overlay->setBoxVisible(false);
    overlay->setIsMove(false);
    _popupContainerLayer->addChild(overlay, 5000);
}

void RoomDetailPopupLayer::onFinishPopup() {
    // A null action leaves the picture still.
    if (const Action patterns = CommonUtils::createPatternAnimationFromList(_room.patternIds))
        _winPatternImage->runAction(actions::repeatForever(patterns));
}

void RoomDetailPopupLayer::clickClose() {
    // The tutorial needs the player to go on through Play, so the tap is ignored.
    if (!UserUtils::getTutorialFlag())
        removePopup();
}

void RoomDetailPopupLayer::clickPlay() {
    if (UserUtils::getTutorialFlag()) {
        UserUtils::setSubRoomId(0);
        return screens()->goToWaitingRoom();
    }
    showLoading();
    post(enterRoomRequest(_roomId), &RoomDetailPopupLayer::enterRoomCallback);
}

void RoomDetailPopupLayer::enterRoomCallback(const ApiResponse& reply) {
    // Comes first so that the indicator goes whatever the outcome.
    hideLoading();
    if (reply.failed()) {
        // After either error this popup stays open beneath, so the player can try Play again.
        showConnectionError(this);
    } else if (reply.refused()) {
        openPopup(ErrorPopupLayer::create(reply), this);
    } else {
        removePopup();
        goToEnteredRoom(reply);
    }
}
