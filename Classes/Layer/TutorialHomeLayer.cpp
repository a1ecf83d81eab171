/*
 * Loads the tutorial's pointer for the lobby and, on its control's event, leads to one fixed room.
 */
#include "Layer/TutorialHomeLayer.h"

#include "ScreenSwitch.h"
#include "Services/PlayerState/UserUtils.h"

namespace {

constexpr int tutorialRoomId = 154000;
constexpr int tutorialSubRoomId = 1;

} // namespace

bool TutorialHomeLayer::init() {
    onControl("tutEnterRoom", &TutorialHomeLayer::tutEnterRoom);
    return Popup::init() && addCCBNode("ccbi/TutorialHomeLayer.ccbi");
}

void TutorialHomeLayer::tutEnterRoom() {
    // Both ids must be set before the switch, which builds the waiting room.
    UserUtils::setRoomId(tutorialRoomId);
    UserUtils::setSubRoomId(tutorialSubRoomId);
    screens()->goToWaitingRoom();
}
