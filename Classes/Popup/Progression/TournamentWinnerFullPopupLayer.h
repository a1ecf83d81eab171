/*
 * Declares a popup that makes no request when it opens: its creator supplies the first rows.
 */
#pragma once

#include "CCExtensions/SlideCallbackDelegate.h"
#include "Popup/Popup.h"
#include "Popup/Progression/Standings.h"

/// The final standings of a finished tournament, page by page.
class TournamentWinnerFullPopupLayer final : public Popup, public SlideCallbackDelegate {
public:
    [[nodiscard]] static TournamentWinnerFullPopupLayer* create(int roomId);
    using Popup::init;
    bool init(int roomId);

    // Taken by value, because the names are changed before they are shown.
    void addTorWinnerList(std::vector<TorWinner> rows);
    void setOwnRank(TorWinner own);
    void reachBottom() override;

private:
    void rankingCallback(const ApiResponse& reply);

    engine::RefPtr<SlideLayerVertical> _list;
    standings::Pager _pager;
    // Kept for the page requests, which are made long after init.
    int _roomId = 0;
    int _rowCount = 0;
};
