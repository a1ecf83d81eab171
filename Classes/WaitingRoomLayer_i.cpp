#include "WaitingRoomLayer_i.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "Inventory/InventoryHomeLayer.h"
#include "Layer/TutorialLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Round/ChatRoomPopupLayer.h"
#include "Popup/Round/NormalCardInfoPopupLayer.h"
#include "Popup/Round/TreasureCardInfoPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Model/ItemName.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/RoomStatusList.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum RootTag { TipBoxTag = 5, RoomNameTag = 6 };

std::string tournamentRewardName(ItemType type, int itemId) {
    const ItemName* name = ItemName::of(type);
    return name && name->bonus ? name->bonus : DataUtils::getItem(itemId).name;
}

} // namespace

bool WaitingRoomLayer_i::init() {
    _tutorial = UserUtils::getTutorialFlag();
    _status.roomId = UserUtils::getRoomId();
    _status.subRoomId = UserUtils::getSubRoomId();
    _status.chanceLeft = -1;
    _room = DataUtils::getRoom(_status.roomId);

    SpriteFrameCache::shared().removeAllFrames();
    declareBindings();
    if (!initWithCCB("ccbi/WaitingRoomLayer_i_ipad.ccbi"))
        return false;
    Keys::gameId.set("");

    setChildText(getCCBLayer(), RoomNameTag, _room.name);
    if (const Action patterns = CommonUtils::createPatternAnimationFromList(_room.patternIds))
        _winPatternSprite->runAction(actions::repeatForever(patterns));
    loadBackgroundImage(_roomBGImage, _status.roomId, 0);
    showPrices();
    showTips();
    schedule(&WaitingRoomLayer_i::showTips, 10);

    if (_tutorial) {
        startTutorial();
        return true;
    }
    showLoading();
    post(playerRequest()
             .inCurrentRoom()
             .getInfo("room_status", jsonObject({{"room_id", _status.roomId}}))
             .getInfo("sub_room_status", jsonObject({{"room_id", _status.roomId},
                                                     {"sub_room_id", _status.subRoomId},
                                                     {"winner_ts", std::to_string(Clock::nowSeconds())}}))
             .getInfo("iab_upsell_product", jsonObject({{"type", static_cast<int>(ItemType::Chips)}}))
             .getUserInfo(),
         &WaitingRoomLayer_i::initCallback, &WaitingRoomLayer_i::errorCallback);
    return true;
}

void WaitingRoomLayer_i::declareBindings() {
    bind("_roomBGImage", _roomBGImage);
    bind("_winPatternSprite", _winPatternSprite);
    bind("_autoDaubCostIcon", _autoDaubCostIcon);
    bind("_numLabelBMfont", _numLabelBMfont);
    bind("_gemsAutodaubLabelBMfont", _gemsAutodaubLabelBMfont);
    bind("_autodaubDisconuntLabel", _autodaubDisconuntLabel);

    onMenu("lobbyButtonTapped", &WaitingRoomLayer_i::lobbyButtonTapped, Sound::Click);
    onMenu("cardButtonTapped", &WaitingRoomLayer_i::cardButtonTapped, Sound::Click);
    onMenu("noAutoDaubTapped", &WaitingRoomLayer_i::noAutoDaubTapped);
    onMenu("buyAutoDaubTapped", &WaitingRoomLayer_i::buyAutoDaubTapped, Sound::Click);
    onMenu("reduceAutoDaubCardTapped", [this] { updateAutoDaub(_selectedAutoDaubCount - 1); });
    onMenu("addAutoDaubCardTapped", [this] { updateAutoDaub(_selectedAutoDaubCount + 1); });
    onMenu(
        "chatButtonTapped", [this] { openPopup(ChatRoomPopupLayer::create(), this, 1, this); }, Sound::Click);
    onControl("NormalCardInfoTapped", [this] { openPopup(NormalCardInfoPopupLayer::create(), this, 0, this); });
    onControl("TreasureCardInfoTapped", [this] { openPopup(TreasureCardInfoPopupLayer::create(), this, 0, this); });
}

Node* WaitingRoomLayer_i::panel(WaitingPhase phase) const {
    return sceneChild(getCCBLayer(), phase);
}

void WaitingRoomLayer_i::showPrices() {
    for (const CardGroup tag : {NormalCards, TreasureCards, TournamentCards}) {
        Node* group = sceneChild(panel(ChooseCards), tag);
        if (!group)
            continue;
        group->setVisible((tag == TournamentCards) == (_room.type == TournamentRoom));
        for (const auto& [cards, price] : tag == TreasureCards ? _room.tchips : _room.chips) {
            if (auto* label = group->getChildByTag<Label>(cards))
                label->setString(std::to_string(price));
        }
    }
}

void WaitingRoomLayer_i::showTips() {
    InventoryHomeLayer::showNextTip(sceneChild(getCCBLayer(), TipBoxTag));
}

void WaitingRoomLayer_i::startTutorial() {
    if (auto* overlay = TutorialLayer::create("mask_2.png", "pop3.png")) {
        overlay->setCanTouchRect({66, 203, 50, 50});
        overlay->setArrowPosition(61, 177);
        overlay->setIsMove(false);
        overlay->say("Buy a game card", {155, 130});
        addChild(overlay, 1);
    }
    hideLoading();
    _countdownShown = -1;
}

void WaitingRoomLayer_i::initCallback(const ApiResponse& reply) {
    if (reply.refused() || !hasSubRoomStatus(reply))
        return errorCallback(reply);

    UserUtils::setUserInfo(reply.getinfo);
    for (const RoomStatusEntry& room : readRoomStatusList(reply)) {
        if (room.rid == _status.roomId && room.medVer > 1)
            loadBackgroundImage(_roomBGImage, _status.roomId, room.medVer);
    }
    updateSubRoomStatus(reply);
    startTicking();
    hideLoading();
    showTournamentReward();
}

void WaitingRoomLayer_i::showTournamentReward() {
    const std::vector<int> reward = UserUtils::getTournamentReward();
    Keys::tournamentReward.remove();
    if (reward.size() < 3 || reward[2] <= 0)
        return;
    Message("", fmt::format("{} {} bonus for you to play in the Tournament!", reward[2],
                            tournamentRewardName(ItemType{reward[0]}, reward[1])))
        .open(this, 0, this);
}

Json::Value WaitingRoomLayer_i::subRoomAsTexts() const {
    return jsonObject(
        {{"room_id", std::to_string(_status.roomId)}, {"sub_room_id", std::to_string(_status.subRoomId)}});
}

void WaitingRoomLayer_i::switchWaitingPhase(WaitingPhase phase) {
    for (const WaitingPhase each : {ChooseCards, OfferAutoDaub, Countdown})
        setChildVisible(getCCBLayer(), each, each == phase);
    _phase = phase;
    if (phase == OfferAutoDaub)
        offerAutoDaub();
    // Paid cards must count down even when the opening request, which usually starts the ticks, has failed.
    if (phase == Countdown)
        startTicking();
    if (_tutorial)
        showLoading();
    periodicUpdate();
}
