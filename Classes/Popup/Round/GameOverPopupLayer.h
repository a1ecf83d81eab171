#pragma once

#include "Popup/Popup.h"
#include "Popup/Round/RoundPopupOpener.h"
#include "Services/Model/ItemType.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Offers five more balls when the room's bingos ran out early, and tells the game screen whether they were bought.
class GameOverPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static GameOverPopupLayer* create();
    bool init() override;

    void setMoreBallCost(ItemType type, int price);
    /// The game screen that hears what the player chose; it is told of the opening and closing too.
    void answerTo(RoundPopupOpener* round) {
        setCallbackDelegate(round);
        _round = round;
    }
    /// Ignored while the purchase is on its way.
    void removePopup() override;

private:
    void clickYes();
    void clickNo();
    void requestMoreBalls();
    void getMoreBallCallBack(const ApiResponse& reply);

    DelegateSlot<RoundPopupOpener> _round;
    engine::RefPtr<engine::Label> _label, _msgLabel;
    engine::RefPtr<engine::Sprite> _icon;
    ItemType _priceType = ItemType::Tokens;
    int _price = 0;
    bool _bought = false;
    bool _inFlight = false;
};
