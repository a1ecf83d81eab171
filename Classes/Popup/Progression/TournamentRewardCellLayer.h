/*
 * Declares the tab whose rows come from one table of rank ranges, with its list placed by the base
 * class.
 */
#pragma once

#include "Popup/Progression/TournamentListLayer.h"
#include "Services/Replies/TournamentStandings.h"

/// The tournament's table of rewards.
class TournamentRewardCellLayer final : public TournamentListLayer {
public:
    [[nodiscard]] static TournamentRewardCellLayer* create() { return engine::make<TournamentRewardCellLayer>(); }
    bool init() override { return initWithList("ccbi/TournamentRewardCellLayer.ccbi", 55); }

    // A second call appends below the rows already there, as the count is kept.
    void addRewardList(const std::vector<TorReward>& table);

private:
    /// Rows count from 1.
    [[nodiscard]] engine::Node* createNode(const TorReward& reward, int row) const;
};
