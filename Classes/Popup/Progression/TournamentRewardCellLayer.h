#pragma once

#include "Popup/Progression/TournamentListLayer.h"
#include "Services/Model/Reward.h"

/// What the ranks from one to another win.
struct TorReward final {
    [[nodiscard]] static std::vector<TorReward> tableOf(JsonReader list);

    int startRank = 0;
    int endRank = 0;
    std::array<Reward, 2> rewards; ///< A type of 0 or less is none.
};

/// The tournament's table of rewards.
class TournamentRewardCellLayer final : public TournamentListLayer {
public:
    [[nodiscard]] static TournamentRewardCellLayer* create() { return engine::make<TournamentRewardCellLayer>(); }
    bool init() override { return initWithList("ccbi/TournamentRewardCellLayer.ccbi", 55); }

    void addRewardList(const std::vector<TorReward>& table);

private:
    /// Rows count from 1.
    [[nodiscard]] engine::Node* createNode(const TorReward& reward, int row) const;
};
