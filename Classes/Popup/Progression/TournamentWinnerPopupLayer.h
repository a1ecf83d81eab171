#pragma once

#include "Popup/Popup.h"
#include "Popup/Progression/Standings.h"

namespace engine {
class Label;
}

/// The result of a finished tournament: the player's rank and reward, the top three, and the claim.
class TournamentWinnerPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static TournamentWinnerPopupLayer* create(int roomId);
    using Popup::init;
    bool init(int roomId);

private:
    void initCallback(const ApiResponse& reply);
    void showOwnResult();
    void showOwnReward(const std::vector<TorReward>& ranges);
    void showTopThree(const std::vector<TorRankEntry>& list);
    void clickFullList();
    void clickClaim();
    void claimCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Label> _subtitle;
    int _roomId = 0;
    TorWinner _own;
    std::vector<TorWinner> _firstPage;
};
