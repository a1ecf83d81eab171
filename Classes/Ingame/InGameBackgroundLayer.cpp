/*
 * Sets up the game screen and runs its side panel, number board and popups. init loads the layout,
 * takes the room's settings and then starts the draw, which later calls updateDrawNumberMenu for
 * each ball. The tutorial flag is settled before the draw starts, because the draw and the power
 * bar both branch on whether _tutorial is set. Taps reach the handlers through the names
 * registered in declareBindings.
 */
#include "Ingame/InGameBackgroundLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Layer/TutorialLayer.h"
#include "MainScene.h"
#include "Popup/Round/ChatRoomPopupLayer.h"
#include "Popup/Round/LeaveGamePopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;

InGameBackgroundLayer::InGameBackgroundLayer() = default;
InGameBackgroundLayer::~InGameBackgroundLayer() = default;

bool InGameBackgroundLayer::init() {
    // The names are registered before the layout is loaded; the member nodes are used only after
    // the load has succeeded.
    declareBindings();
    if (!initWithCCB("ccbi/InGameBackgroundLayer_ipad.ccbi"))
        return false;

    _room = DataUtils::getRoom(UserUtils::getRoomId());
    _subRoomId = UserUtils::getSubRoomId();
    _pace = DrawPace::of(_room);
    _winners.setNode(_winnerListNode);
    _lackItemAlert.setPopupParent(this);
    // The tutorial keeps the default power scale and cooldown and starts no status updates. In a
    // real round the scale must be set before showPowerBar below reads it.
    if (UserUtils::getTutorialFlag()) {
        addTutorialOverlay();
    } else {
        _powerScale = PowerScale(_room.powerChargeDaubNeeded);
        _powerCooldown = std::max(0.F, _room.powerChargeCooldown);
        scheduleOnce(&InGameBackgroundLayer::startUpdateSubRoomStatus, 0.1F);
    }

    showRoom();
    buildNumberBoard();
    initRightMenuBuyList();
    showPowerBar(0);
    hideLoading();
    // This only schedules the first ball, so the draw order can still be set after init, as long
    // as it is there when drawingFirstBall runs.
    startDraw();
    return true;
}

void InGameBackgroundLayer::declareBindings() {
    bind("_backgroundImageSprite", _backgroundImageSprite);
    bind("_winPatternSprite", _winPatternSprite);
    bind("_smallPatternSprite", _smallPatternSprite);
    bind("_patternLabel", _patternLabel);
    bind("_bingoLeftLabel", _bingoLeftLabel);
    bind("_bingoDescLabel", _bingoDescLabel);
    bind("_cardCountLabel", _cardCountLabel);
    bind("_bgBingoLeftSprite", _bgBingoLeftSprite);
    bind("_bgSecondLeftSprite", _bgSecondLeftSprite);
    bind("_winnerListNode", _winnerListNode);
    bind("_chatIndicator", _chatIndicator);
    bind("_sidePanel", _sidePanel);
    bind("_rightMenu", _rightMenu);
    bind("_ballButtonMenu", _ballButtonMenu);
    bind("_ballMaskSprite", _ballMaskSprite);
    bind("_getReadyLabel", _getReadyLabel);
    bind("_firstDrawBallListLabel", _firstDrawBallListLabel);
    bind("_powerMenuItem", _powerMenuItem);
    bind("_powerOverlay", _powerOverlay);
    bind("_powerThunder", _powerThunder);
    bind("_powerLight", _powerLight);
    bind("_powerItemSprite", _powerItemSprite);
    bind("_buyListMoveLayer", _buyListMoveLayer);
    bind("_rightMenuBuyFirstItem", _rightMenuBuyFirstItem);
    bind("_upSellBubble", _upSellBubble);

    onMenu("InGameBackgroundLayer::lobbyButtonTapped", &InGameBackgroundLayer::lobbyButtonTapped, Sound::Click);
    onMenu("InGameBackgroundLayer::chatButtonTapped", &InGameBackgroundLayer::chatButtonTapped, Sound::Click);
    onMenu("InGameBackgroundLayer::arrowButtonTapped", [this] { showPanel2(Panel::Pattern); });
    // A tap on a ball toggles: from the numbers it goes back to the pattern, from either other
    // panel to the numbers. No click sound is given here because showPanel2 plays one itself, and
    // only when the panel really turns.
    onMenu("drawnBallTapped", [this] { showPanel2(_panel == Panel::Numbers ? Panel::Pattern : Panel::Numbers); });
    onMenu("powerButtonTapped", &InGameBackgroundLayer::powerButtonTapped);
    onMenu("buyPowerButtonTapped", &InGameBackgroundLayer::buyPowerButtonTapped, Sound::Click);
}

void InGameBackgroundLayer::showRoom() {
    // With an empty path the picture from the layout stays.
    if (const std::string& path = mainScene()->getIngameBGPath(); !path.empty())
        _backgroundImageSprite->setImage(path);
    _patternLabel->setString(_room.patternDesc);
    if (const Action patterns = CommonUtils::createPatternAnimationFromList(_room.patternIds)) {
        _winPatternSprite->runAction(actions::repeatForever(patterns));
        _smallPatternSprite->runAction(actions::repeatForever(patterns));
    }
}

void InGameBackgroundLayer::addTutorialOverlay() {
    _tutorial = TutorialLayer::create("mask_7.png", "pop1.png");
    _tutorial->setBoxVisible(false);
    // The arrow waits outside the screen until drawingFirstBall points it at a cell.
    _tutorial->setArrowPosition(-100, -100);
    _tutorial->setIsMove(false);
    addChild(_tutorial, TutorialZ);
    showBingosLeft(1);
}

ApiRequest InGameBackgroundLayer::roundRequest(const std::string& action) const {
    return playerRequest("game", action).param("room_id", _room.rid).param("sub_room_id", _subRoomId).timeout(10);
}

void InGameBackgroundLayer::goToHome() {
    mainScene()->goToHomeFromWaitingRoom();
}

void InGameBackgroundLayer::lobbyButtonTapped() {
    if (LeaveGamePopupLayer* leave = LeaveGamePopupLayer::create()) {
        leave->answerTo(this);
        openPopup(leave, this, MenuZ);
    }
}

void InGameBackgroundLayer::chatButtonTapped() {
    openPopup(ChatRoomPopupLayer::create(), this, MenuZ, this);
}

void InGameBackgroundLayer::popupOnClose() {
    _chatIndicator->setVisible(false);
}

void InGameBackgroundLayer::closeAllPopUp() {
    // Iterates over a copy of the child list, since removing a popup may change the list itself.
    // Children that are not popups are left alone.
    for (Node* child : std::vector(getChildren())) {
        if (auto* popup = dynamic_cast<Popup*>(child))
            popup->removePopup();
    }
}

// Number n ends up at index n - 1, which updateDrawNumberMenu relies on. The first label comes
// from the layout and lends the others its font, parent and depth. With 15 numbers per column,
// number 20 has index 19, so column 1 and row 4: 12.6 to the right of the first label and 50 below
// it.
void InGameBackgroundLayer::buildNumberBoard() {
    const TrueTypeLabel& first = *_firstDrawBallListLabel;
    _numberBoard.emplace_back(_firstDrawBallListLabel);
    for (int index = 1; index < bingo::ballCount; ++index) {
        const int column = index / bingo::numbersPerColumn;
        const int row = index % bingo::numbersPerColumn;
        auto* label = TrueTypeLabel::create(std::to_string(index + 1), first.getFontName(), first.getFontSize());
        label->setPosition(first.getPosition() +
                           Vec2(12.6F * static_cast<float>(column), -12.5F * static_cast<float>(row)));
        first.getParent()->addChild(label, first.getZOrder());
        _numberBoard.emplace_back(label);
    }
}

void InGameBackgroundLayer::updateDrawNumberMenu(int number) {
    using namespace actions;
    Label& label = *_numberBoard[number - 1];
    const Action dark = tintTo(0.5F, colors::black);
    const Action light = tintTo(0.5F, colors::white);
    // The blinking takes 2.5 seconds and ends on dark, so a drawn number stays black.
    label.runAction(sequence(dark, light, dark, light, dark));

    Sprite* spot = Sprite::createOrEmpty("board_spot.png");
    spot->setPosition(label.getPosition());
    // One step below the label in depth, so that the spot does not cover the number.
    label.getParent()->addChild(spot, label.getZOrder() - 1);
}

void InGameBackgroundLayer::showPanel2(Panel panel) {
    using namespace actions;
    // Taps during the turn are dropped; otherwise two animations would scale the panel at the same
    // time.
    if (_panelChanging || panel == _panel)
        return;
    _panel = panel;
    _panelChanging = true;
    MediaUtils::playEffect("click.mp3");
    // Runs when the panel has been squeezed to zero width, so the swap is not seen. The menu's
    // children must carry the Panel values as tags: a child with another tag is hidden. _panel
    // already holds the new value by then.
    const Action turnOver = call([this] {
        for (Node* child : _rightMenu->getChildren())
            child->setVisible(child->getTag() == static_cast<int>(_panel));
    });
    _sidePanel->runAction(sequence(easeInOut(scaleTo(0.3F, 0, 1)), turnOver, easeInOut(scaleTo(0.3F, 1, 1)),
                                   call([this] { _panelChanging = false; })));
}
