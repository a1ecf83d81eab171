#pragma once

#include "Popup/Progression/Standings.h"
#include "Popup/Progression/TournamentListLayer.h"

/// The standings of the running tournament, under the player's own row.
class TournamentRankingCellLayer final : public TournamentListLayer {
public:
    [[nodiscard]] static TournamentRankingCellLayer* create() { return engine::make<TournamentRankingCellLayer>(); }
    bool init() override { return initWithList("ccbi/TournamentRankingCellLayer.ccbi", 45); }

    void addOwnRanking(const TorRanking& own);
    void addRankingList(const std::vector<TorRanking>& rows);
};
