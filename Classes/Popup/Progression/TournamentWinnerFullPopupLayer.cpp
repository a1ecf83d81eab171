/*
 * Lists a finished tournament's players and loads more as the list is scrolled. The opener hands
 * over the first page and the player's own row; after that, reachBottom requests a page and
 * rankingCallback adds it through the same addTorWinnerList.
 */
#include "Popup/Progression/TournamentWinnerFullPopupLayer.h"

#include "CCExtensions/SlideLayerVertical.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"

TournamentWinnerFullPopupLayer* TournamentWinnerFullPopupLayer::create(int roomId) {
    return engine::make<TournamentWinnerFullPopupLayer>(roomId);
}

bool TournamentWinnerFullPopupLayer::init(int roomId) {
    onMenu("clickClose", &Popup::removePopup);
    if (!Popup::init() || !addCCBNode("ccbi/TournamentWinnerFullPopupLayer.ccbi"))
        return false;
    _roomId = roomId;
    _list = SlideLayerVertical::create(70, 70, 450, 130);
    _list->setSlideCallbackDelegate(this);
    _popupContainerLayer->addChild(_list);
    return true;
}

void TournamentWinnerFullPopupLayer::addTorWinnerList(std::vector<TorWinner> rows) {
    // The first page comes from the opener, so the pager must be told its size here. Later pages
    // went through takePage, which has already updated it.
    if (_rowCount == 0)
        _pager.tookFirstPage(rows.size());
    for (TorWinner& row : rows)
        row.name.insert(0, " ");
    standings::addRows(*_list, _rowCount, *getCCBLayer(), rows);
}

void TournamentWinnerFullPopupLayer::setOwnRank(TorWinner own) {
    own.name.insert(0, " ");
    standings::showOwnRow(*getCCBLayer(), own, std::to_string(own.rank), 12, 20);
}

void TournamentWinnerFullPopupLayer::reachBottom() {
    if (!_pager.hasMore())
        return;
    showLoading();
    post(_pager.nextPageRequest(standings::Tournament::Finished, _roomId),
         &TournamentWinnerFullPopupLayer::rankingCallback);
}

void TournamentWinnerFullPopupLayer::rankingCallback(const ApiResponse& reply) {
    if (!reply.hasInfo())
        return showConnectionError(this);
    addTorWinnerList(_pager.takePage(reply));
    hideLoading();
}
