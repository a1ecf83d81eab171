/*
 * Passes the running tournament's rows to the shared builders, with this tab's scene, list and row
 * count.
 */
#include "Popup/Progression/TournamentRankingCellLayer.h"

#include "CCExtensions/SlideLayerVertical.h"

void TournamentRankingCellLayer::addOwnRanking(const TorRanking& own) {
    // Rank 10000 is still shown as a number; 0 and 10001 both show "10000+".
    const bool ranked = own.rank >= 1 && own.rank <= 10000;
    standings::showOwnRow(*getCCBLayer(), own, ranked ? std::to_string(own.rank) : "10000+", 13, 0);
}

void TournamentRankingCellLayer::addRankingList(const std::vector<TorRanking>& rows) {
    standings::addRows(*_list, _rowCount, *getCCBLayer(), rows);
}
