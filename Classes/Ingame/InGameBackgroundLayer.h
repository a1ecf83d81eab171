#pragma once

#include "GameLayer.h"
#include "Ingame/RoundRules.h"
#include "Ingame/WinnersStrip.h"
#include "Popup/Round/RoundPopupOpener.h"
#include "Popup/Shop/LackItemAlert.h"
#include "Services/Model/Room.h"
#include "StackZ.h"

#include <limits>

namespace engine {
class Label;
class MenuItem;
class Sprite;
class TrueTypeLabel;
} // namespace engine
class TutorialLayer;
struct Item;

/// All of the game screen but the cards: the draw, which is the round's clock, the room's status, the power bar and
/// the side panel.
class InGameBackgroundLayer : public GameLayer, public RoundPopupOpener {
public:
    InGameBackgroundLayer();
    ~InGameBackgroundLayer() override;
    bool init() override;

    void setDrawBallNumberList(std::vector<int> order) { _drawOrder = std::move(order); }
    [[nodiscard]] std::span<const int> getDrawnNumbers() const { return std::span(_drawOrder).first(_drawBallCount); }
    [[nodiscard]] int getDrawBallCount() const { return _drawBallCount; }
    [[nodiscard]] bool isGameOver() const { return _gameOver; }
    [[nodiscard]] CardMode getGameMode() const { return _gameMode; }
    [[nodiscard]] int getCardNum() const { return _cardNum; }
    void setAutoDaubEnable(bool enabled) override { _autoDaubEnabled = enabled; }

    static void goToHome();
    void leaveRound() override { goToHome(); }
    void popupOnClose() override;
    /// Asks the server how far the round has got meanwhile, and draws the balls that were missed.
    void onResumeGame(float seconds) override;

protected:
    virtual void drawBallWithNum(int number) = 0;
    virtual void givePowerItemToRandomCell(PowerItemId item, int count) = 0;
    /// `early`: enough balls are left to sell five more.
    virtual void gameOverCallback(bool early) = 0;

    /// A request of the game controller that names the round's room and sub-room.
    [[nodiscard]] ApiRequest roundRequest(const std::string& action) const;
    void closeAllPopUp();

    void drawingBall();
    void drawFiveMoreBalls();
    /// Stops the round for good, short of what the cards have earned.
    void setGameEnd();

    void powerUp();
    void setPowerUpEnable(bool enabled) { _powerUpEnabled = enabled && !hasEnded(); }

    Room _room;
    CardMode _gameMode = CardMode::Normal;
    int _cardNum = 0;
    bool _autoDaubEnabled = false;
    std::vector<bool> _autoDaubFlags;
    WinnersStrip _winners;
    engine::RefPtr<TutorialLayer> _tutorial; ///< Null in a real round.

private:
    enum class Panel { Pattern = 1, Numbers = 2, BuyList = 3 };
    static constexpr int noPrice = std::numeric_limits<int>::max();

    void declareBindings();
    void showRoom();
    void addTutorialOverlay();
    void lobbyButtonTapped();
    void chatButtonTapped();
    void buildNumberBoard();
    void updateDrawNumberMenu(int number);
    void showPanel2(Panel panel);
    [[nodiscard]] bool hasEnded() const { return _gameOver || _gameEnd; }

    // The draw.
    void startDraw();
    void drawingFirstBall();
    void addNewDrawBall();
    void drawingFiveBall();
    engine::MenuItem* addBall(int number);
    void drawPrevBalls(int ballsDue);
    void playSoundOnArr();
    void unloadSoundOnArr();
    void updateCountDown();
    void gameOver();
    void stopDraw();

    // The room's status.
    void startUpdateSubRoomStatus();
    void updateSubRoomStatus();
    void updateSubRoomStatusCallback(const ApiResponse& reply);
    void updateSubRoomStatusErrorCallback(const ApiResponse& reply);
    void resumeGameCallBack(const ApiResponse& reply);
    [[nodiscard]] Json::Value subRoomArguments() const;
    void noticeChat(const ApiResponse& reply);
    void showBingosLeft(int bingos);
    void endGame(const SubRoomStatus& status);
    void switchGame();
    void switchGameCallBack(const ApiResponse& reply);
    void connectionError();

    // The power bar.
    void updatePower();
    void afterUpdatePower(int charge);
    void showPowerBar(int charge);
    void playOnPowerBar(const engine::Action& action);
    void showPowerItem();
    void offerPowerItem();
    void showPowerWaiting();
    void powerButtonTapped();
    void powerDown();
    void stopPower();
    void getPowerFromServer();
    void getPowerCallback(const ApiResponse& reply);
    void sendUserPowerRequest(int retriesLeft);
    void showUnstableConnection();

    // Buying power items.
    void initRightMenuBuyList();
    void addBuyListRow(const Item& item);
    void initUpSellBubble(const Item& item);
    void buyListTapped();
    void buyPowerButtonTapped(engine::Node* button);
    void buyItemCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Sprite> _backgroundImageSprite, _winPatternSprite, _smallPatternSprite;
    engine::RefPtr<engine::Label> _patternLabel, _bingoLeftLabel, _bingoDescLabel, _cardCountLabel;
    engine::RefPtr<engine::Node> _bgBingoLeftSprite, _bgSecondLeftSprite, _winnerListNode, _chatIndicator;
    engine::RefPtr<engine::Node> _sidePanel, _rightMenu, _ballButtonMenu, _ballMaskSprite, _getReadyLabel;
    engine::RefPtr<engine::TrueTypeLabel> _firstDrawBallListLabel;
    std::vector<engine::RefPtr<engine::Label>> _numberBoard;
    Panel _panel = Panel::Pattern;
    bool _panelChanging = false;
    int _subRoomId = 0;

    DrawPace _pace;
    std::vector<int> _drawOrder;
    int _drawBallCount = 0;
    int _drawBallLimit = 36; ///< Beyond it the round must be over, even if the server cannot say so.
    std::vector<engine::RefPtr<engine::MenuItem>> _rail; ///< Oldest first.
    std::vector<int> _numbersToSpeak;
    std::size_t _numbersSpoken = 0;
    int _secondsLeft = 25;
    bool _gameOver = false; ///< The draw has ended.
    bool _gameEnd = false;  ///< The round is stopped for good.

    bool _gameHasStarted = false; ///< By the server's word.
    bool _statusInFlight = false;
    int _bingosLeftShown = 0;
    int _lastChatTs = -1;

    engine::RefPtr<engine::MenuItem> _powerMenuItem;
    engine::RefPtr<engine::Sprite> _powerOverlay, _powerThunder, _powerLight, _powerItemSprite;
    PowerScale _powerScale;
    float _powerCooldown = 5;
    int _powerCount = 0;
    PowerItemId _pendingItem = PowerItemId::None;
    bool _powerUpEnabled = true;
    bool _noStock = false;
    bool _powerHalfReady = false; ///< The item shows once the bar is full and the server has named it, in any order.
    bool _getInFlight = false;
    bool _getGivenUp = false;
    int _getRetries = 0;

    engine::RefPtr<engine::Node> _buyListMoveLayer, _rightMenuBuyFirstItem, _upSellBubble;
    int _lowestCoinPrice = noPrice;
    int _bubblePrice = noPrice;
    bool _buyInFlight = false;
    LackItemAlert _lackItemAlert;
};
