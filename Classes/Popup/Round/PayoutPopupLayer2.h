#pragma once

#include "Popup/Popup.h"
#include "Popup/Round/KeyFigureOwner.h"
#include "Popup/Round/RoundPopupOpener.h"
#include "Services/Bridges/AlertHelper.h"
#include "Services/Model/RewardObject.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

/// Shows what a round earned and lets the player open its chests, first with keys and then once with gems. The
/// level-up and collection popups and the request to rate the game follow it.
class PayoutPopupLayer2 final : public Popup,
                                public PopupCallbackDelegate,
                                public AlertDelegate,
                                public KeyFigureOwner {
public:
    [[nodiscard]] static PayoutPopupLayer2* create(bool chestPage) {
        return engine::make<PayoutPopupLayer2>(chestPage);
    }
    bool init() override { return init(false); }
    bool init(bool chestPage);
    /// The game screen that hears what the player chose; it is told of the opening and closing too.
    void answerTo(RoundPopupOpener* round) {
        setCallbackDelegate(round);
        _round = round;
    }

    /// The record must outlive the popup; opening chests changes it.
    void updateData(RewardObject* record);
    /// For the shop, after keys were bought.
    void refreshKeyOwnedLabel() override;
    /// Queues a popup of the treasures that the record lists, if there are any.
    void addTreasureEarnedPopup(const RewardObject& record);
    void clearPopupList() { _followUps.clear(); }

    void popup() override;
    void removePopup() override;
    void onEnter() override;

    void setAllButtonEnable(bool enabled) override;
    void popupOnRepop(Popup* next) override;
    void clickedButtonAtIndex(int index) override;

private:
    enum class Opener { Keys, Gems, None };

    struct Figure {
        const char* member;
        int RewardObject::*amount;
        engine::RefPtr<engine::Label> label = {};
    };

    void declareBindings();
    void showFigures();
    void clickContinue();

    // Chests.
    void showChests();
    void showOpenWithGem();
    void showContinue();
    void showNewTreasures();
    void clickOpenChest();
    void clickMore();
    void apiCallBack(const ApiResponse& reply);
    void apiCallBackError(const ApiResponse& reply);

    // What follows.
    void queueLevelUp();
    void queueCompletion(int collectionId);
    void checkLoginRatePopup(const RewardObject& record);
    void startSubPopup();
    void openRateGamePopup();

    std::array<Figure, 6> _figures{{
        {"_xpLabel", &RewardObject::exp},
        {"_coinLabel", &RewardObject::coins},
        {"_chipLabel", &RewardObject::chips},
        {"_gemLabel", &RewardObject::gems},
        {"_keyLabel", &RewardObject::keys},
        {"_powerLabel", &RewardObject::powerItems},
    }};
    engine::RefPtr<engine::MenuItem> _continueBtn, _openChestBtn, _openChestBtn2, _skipBtn, _moreBtn;
    engine::RefPtr<engine::Label> _continueLabel, _bingoLabel, _openChestLabel, _skipLabel, _moreLabel, _chanceLabel;
    engine::RefPtr<engine::Node> _moreNode;
    engine::RefPtr<engine::Sprite> _chanceSprite;

    DelegateSlot<RoundPopupOpener> _round;
    bool _chestPage = false;
    RewardObject* _record = nullptr;
    RewardObject _shown;
    Opener _opener = Opener::Keys;
    int _chestsToOpen = 0;
    bool _opening = false;
    std::size_t _treasuresShown = 0;
    std::vector<engine::RefPtr<Popup>> _followUps;
    bool _asksToRate = false;
};
