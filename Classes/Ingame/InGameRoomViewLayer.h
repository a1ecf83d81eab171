#pragma once

#include "Ingame/InGameBackgroundLayer.h"
#include "Ingame/InGameRoomDataHandler.h"
#include "Ingame/RoundRewardTally.h"
#include "Services/Model/RewardObject.h"

#include <optional>

/// The game screen: the player's cards, two to a page, with their daubs, items and calls, and the end of the round.
class InGameRoomViewLayer final : public InGameBackgroundLayer {
public:
    [[nodiscard]] static InGameRoomViewLayer* create(CardMode mode, int cards, int autoDaubCards,
                                                     const std::vector<bool>& autoDaubFlags) {
        return engine::make<InGameRoomViewLayer>(mode, cards, autoDaubCards, autoDaubFlags);
    }
    using InGameBackgroundLayer::init;
    bool init(CardMode mode, int cards, int autoDaubCards, const std::vector<bool>& autoDaubFlags);

    [[nodiscard]] int getCurPage() const { return _curPage; }
    [[nodiscard]] int getNumOfPage() const { return (_cardNum + cardsPerPage - 1) / cardsPerPage; }
    [[nodiscard]] const RewardObject& getReward() const { return _reward; }

    void setAutoDaubEnable(bool enabled) override;
    /// The answer to the offer of five more balls.
    void gameOverPopupResult(bool bought) override;
    /// Back to the waiting room of the same room, or to the lobby after the tutorial.
    void payoutClosed() override;
    void goToWaitingRoom();
    /// Without the popups that followed it the first time.
    void showPayoutAgain() { showPlayOut(false); }
    void popupOnRepop(Popup* next) override;

private:
    static constexpr int cardsPerPage = 2;
    enum RootTag { OneCardTag = 1, TwoCardsTag = 2, PageButtonsTag = 10, DoublePayoutTag = 11 };

    [[nodiscard]] static InGameRoomDataHandler& deck() { return *InGameRoomDataHandler::sharedInGameRoomDataHandle(); }

    // Pages.
    bool buildCardNodes();
    void showPage(int page);
    void selectPageNode();
    void showPageAtRest();

    // Daubs and items.
    void drawBallWithNum(int number) override;
    void clickCell(engine::Node* button);
    void daub(InGameCellData& cell);
    void daubTutorialCell(InGameCellData& cell);
    void pointAtNextTutorialStep(int daubedNumber);
    void givePowerItemToRandomCell(PowerItemId item, int count) override;
    static void givePowerItemToCell(PowerItemId item, InGameCellData* cell);
    void assignPowerCells();

    // Auto-daub for one card.
    void updateStickNodes() const;
    void clickStick(engine::Node* button);
    void autoDaubCallback(const ApiResponse& reply);

    // Calls.
    void clickBingo(engine::Node* button);
    void callBingo(InGameCardData& card);
    void warnOfFalseCall(InGameCardData& card);
    void queueCall(InGameCardData& card);
    void openCellAnimate(InGameCardData& card);
    [[nodiscard]] PayoutRates payoutRates() const;
    void sendBingoRequest();
    void bingoReplyCallBack(const ApiResponse& reply);
    void sendCompleteTutorialRequest(const InGameCardData& card);

    // The end of the round.
    void gameOverCallback(bool early) override;
    void showGameOverPopup();
    void claimReward();
    void claimRewardCallBack(const ApiResponse& reply);
    void showClaimRewardRetryPopup();
    void showPlayOut(bool withFollowUps = true);
    void apiCompleteTutorialCallBack();
    void enterRoomCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Node> _pageContainer;
    std::vector<engine::RefPtr<engine::Node>> _cardNodes;
    int _curPage = 1;
    bool _switchPageEnabled = true;

    std::optional<AutoDaubCost> _autoDaubOffer;
    engine::RefPtr<InGameCardData> _cardBuyingAutoDaub;

    RoundRewardTally _tally;
    RewardObject _reward;
    int _bingoWarningsLeft = 1;
    bool _doublePayout = false;
    bool _claimRewardFlag = false;
};
