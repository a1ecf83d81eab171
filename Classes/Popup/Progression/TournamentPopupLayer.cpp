/*
 * Runs the popup of the current tournament, with one tab for standings and one for rewards. init
 * creates both tabs, starts a one-second timer and posts the opening request; initCallback fills
 * the tabs from the reply and shows the standings. When the list reports its bottom, reachBottom
 * asks the pager for another page, and rankingCallback appends it. The tabs are held by reference
 * here, so they keep their rows while they are out of the scene.
 */
#include "Popup/Progression/TournamentPopupLayer.h"

#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/CommonUtils.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Lobby/LobbyOpener.h"
#include "Popup/Progression/TournamentRankingCellLayer.h"
#include "Popup/Progression/TournamentRewardCellLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;
using standings::Tournament;

bool TournamentPopupLayer::init() {
    bind("_endTimeLabel", _endTimeLabel);
    bind("_rankingButton", _rankingButton);
    bind("_rewardButton", _rewardButton);
    bind("_playNowButton", _playNowButton);
    onMenu("clickRanking", [this] { showTab(true); });
    onMenu("clickReward", [this] { showTab(false); });
    onMenu("clickPlay", &TournamentPopupLayer::clickPlay);
    _rankingLayer = TournamentRankingCellLayer::create();
    _rewardLayer = TournamentRewardCellLayer::create();
    if (!_rankingLayer || !_rewardLayer || !Popup::init() || !addCCBNode("ccbi/TournamentPopupLayer.ccbi"))
        return false;
    _rankingLayer->setSlideLayerVerticalCallback(this);

    auto* shine = Sprite::create();
    shine->setPosition(_playNowButton->getContentSize().center());
    shine->runAction(KTTemplate::utils::CAnimationUtil::CreateAnimateWithPlist("commonBtn.plist", "btn_play_%d.png", 1,
                                                                               3, 0.5F, 999));
    _playNowButton->addChild(shine);

    // The timer may tick before the reply is in; updateEndTs does nothing while the end time is
    // still -1.
    schedule(&TournamentPopupLayer::updateEndTs, 1);
    showLoading();
    post(standings::openingRequest(Tournament::Running, UserUtils::getRoomId()), &TournamentPopupLayer::initCallback);
    return true;
}

void TournamentPopupLayer::initCallback(const ApiResponse& reply) {
    if (!reply.hasInfo())
        return showConnectionError(this);

    const TournamentStandings reported = readTournamentStandings(reply);
    // Without a list the pager keeps reporting no further page, so scrolling asks for nothing. The
    // rewards are filled in either way.
    if (const TorRankList& list = reported.rankList; list.listed) {
        _endTs = list.endTs;
        // Shows the time at once instead of waiting for the next tick.
        updateEndTs();
        const std::vector<TorRanking> rows = standings::firstPageOf(list);
        // A player without an entry of their own gets a row made from a default one.
        _rankingLayer->addOwnRanking(standings::ownRowOf(list.self.value_or(TorRankEntry()), 10));
        _rankingLayer->addRankingList(rows);
        _pager.tookFirstPage(rows.size());
    }
    _rewardLayer->addRewardList(reported.rewards);
    showTab(true);
    hideLoading();
}

void TournamentPopupLayer::showTab(bool ranking) {
    // The open tab's button is disabled, so it can't be chosen again.
    _rankingButton->setEnabled(!ranking);
    _rewardButton->setEnabled(ranking);
    // Both are taken out first, so whichever was open, one tab remains after the call.
    _rankingLayer->removeFromParent();
    _rewardLayer->removeFromParent();
    TournamentListLayer* shown = ranking ? static_cast<TournamentListLayer*>(_rankingLayer) : _rewardLayer;
    // The priority is set before the tab joins the scene, so that it is in place when the tab
    // registers for touches.
    shown->setParentTouchPriority(getTouchPriority());
    _popupContainerLayer->addChild(shown);
}

void TournamentPopupLayer::updateEndTs() {
    if (_endTs > 0)
        _endTimeLabel->setString(CommonUtils::getFormatedTimeForTypeA(static_cast<int>(_endTs - Clock::nowSeconds())));
}

void TournamentPopupLayer::reachBottom() {
    if (!_pager.hasMore())
        return;
    showLoading();
    post(_pager.nextPageRequest(Tournament::Running, UserUtils::getRoomId()), &TournamentPopupLayer::rankingCallback);
}

void TournamentPopupLayer::rankingCallback(const ApiResponse& reply) {
    if (!reply.hasInfo())
        return showConnectionError(this);
    _rankingLayer->addRankingList(_pager.takePage(reply));
    hideLoading();
}

void TournamentPopupLayer::clickPlay() {
    // The parent is looked up before removePopup, which takes this popup away from it.
    if (auto* lobby = dynamic_cast<LobbyOpener*>(getParent()))
        lobby->doEnterRoom(UserUtils::getRoomId());
    removePopup();
}
