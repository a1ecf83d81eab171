#pragma once

#include "GameLayer.h"
#include "Ingame/AutoDaubOffers.h"
#include "Ingame/RoundTypes.h"
#include "Popup/PopupCallbackDelegate.h"
#include "Popup/Shop/LackItemAlert.h"

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

/// The screen between the lobby and a round: the player picks cards, is offered auto-daub, pays, and watches the
/// countdown. Whatever was paid for is refunded on leaving, or recorded as owed when the connection is lost.
class WaitingRoomLayer_i final : public GameLayer, public PopupCallbackDelegate {
public:
    [[nodiscard]] static WaitingRoomLayer_i* create() { return engine::make<WaitingRoomLayer_i>(); }
    bool init() override;

    /// For cards that the server has moved to the next game; hand its reply to `buyCardCallback` afterwards.
    void setWithBoughtCard(CardMode mode, int cards, int autoDaubCards, bool autoDaubBought,
                           const std::vector<bool>& autoDaubFlags);
    void buyCardCallback(const ApiResponse& reply);
    /// Straight into a round with eight bingos left and one player.
    void goToTutorialGame();

private:
    /// Each is also the tag of the panel that shows it.
    enum WaitingPhase { ChooseCards = 1, OfferAutoDaub = 2, Countdown = 3 };
    /// The tags of the card panel's groups.
    enum CardGroup { NormalCards = 1, TreasureCards = 2, TournamentCards = 3 };

    void declareBindings();
    void showPrices();
    void showTips();
    void startTutorial();
    void initCallback(const ApiResponse& reply);
    void showTournamentReward();
    void updateSubRoomStatus(const ApiResponse& reply) { _status.update(reply); }
    void switchWaitingPhase(WaitingPhase phase);
    [[nodiscard]] engine::Node* panel(WaitingPhase phase) const;
    [[nodiscard]] Json::Value subRoomAsTexts() const;

    // The room's art.
    void loadBackgroundImage(engine::Sprite* sprite, int roomId, int artVersion) const;

    // Buying.
    void cardButtonTapped(engine::Node* button);
    [[nodiscard]] bool canPayForCards();
    void offerAutoDaub();
    void updateAutoDaub(int cards);
    void buyAutoDaubTapped();
    void autoDaubCallback(const ApiResponse& reply);
    void noAutoDaubTapped();
    void processBuyCard();
    void enterRoomCallback(const ApiResponse& reply);
    void buyCards();
    void buyTutorialCard();

    // Counting down and leaving.
    void startTicking();
    void periodicUpdate();
    void updateCountdown();
    void updateCallback(const ApiResponse& reply);
    static void playCountDownSound(int secondsLeft);
    static void unloadCountDownSounds();
    void stopTimers();
    void goToGame();
    static void goToHome();
    void lobbyButtonTapped();
    void requestRefund(const std::string& action);
    void refundCallback(const ApiResponse& reply);
    void connectionError();
    void errorCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Sprite> _roomBGImage;
    engine::RefPtr<engine::Sprite> _winPatternSprite;
    engine::RefPtr<engine::Sprite> _autoDaubCostIcon;
    engine::RefPtr<engine::BitmapLabel> _numLabelBMfont;
    engine::RefPtr<engine::BitmapLabel> _gemsAutodaubLabelBMfont;
    engine::RefPtr<engine::BitmapLabel> _autodaubDisconuntLabel;
    LackItemAlert _lackItemAlert;

    Room _room;
    SubRoomStatus _status;
    WaitingPhase _phase = ChooseCards;
    bool _tutorial = false;

    CardMode _mode = CardMode::Normal;
    int _cardCount = 0;
    AutoDaubOffers _offers;
    int _selectedAutoDaubCount = 1;
    bool _autoDaubBought = false;
    int _autoDaubCardCount = 0;
    std::vector<bool> _autoDaubFlags;

    std::vector<int> _drawOrder;
    std::string _gameId;
    std::int64_t _roundStart = 0;  ///< By the server's clock.
    std::int64_t _clockOffset = 0; ///< The server's time less this device's.
    std::int64_t _countdownShown = 99999;
    int _ticksSincePoll = 0;
    bool _pollInFlight = false;
    bool _autoDaubRefundSent = false;
    bool _stopped = false;
};
