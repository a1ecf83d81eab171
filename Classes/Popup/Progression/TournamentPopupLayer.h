#pragma once

#include "CCExtensions/SlideCallbackDelegate.h"
#include "Popup/Popup.h"
#include "Popup/Progression/Standings.h"

namespace engine {
class Label;
class MenuItem;
} // namespace engine

class TournamentRankingCellLayer;
class TournamentRewardCellLayer;

/// The running tournament of the stored room: its time left, its standings page by page, and its rewards.
class TournamentPopupLayer final : public Popup, public SlideCallbackDelegate {
public:
    [[nodiscard]] static TournamentPopupLayer* create() { return engine::make<TournamentPopupLayer>(); }
    bool init() override;

    void reachBottom() override;

private:
    void initCallback(const ApiResponse& reply);
    void rankingCallback(const ApiResponse& reply);
    void updateEndTs();
    void showTab(bool ranking);
    void clickPlay();

    engine::RefPtr<engine::Label> _endTimeLabel;
    engine::RefPtr<engine::MenuItem> _rankingButton, _rewardButton, _playNowButton;
    engine::RefPtr<TournamentRankingCellLayer> _rankingLayer;
    engine::RefPtr<TournamentRewardCellLayer> _rewardLayer;
    standings::Pager _pager;
    int _endTs = -1;
};
