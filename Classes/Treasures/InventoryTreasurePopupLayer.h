#pragma once

#include "Popup/Popup.h"
#include "Popup/Shop/LackItemAlert.h"
#include "Services/Bridges/FBDelegates.h"
#include "Services/Model/FBGiftNotification.h"
#include "Services/Model/Item.h"

#include <array>

namespace engine {
class BitmapLabel;
class Label;
class MenuItem;
class Sprite;
class TrueTypeLabel;
} // namespace engine

/// One treasure: where it can be found, and the ways to buy it, give it away or ask friends for it.
class InventoryTreasurePopupLayer final : public Popup, public PopupCallbackDelegate, public FBGraphAPIDelegate {
public:
    [[nodiscard]] static InventoryTreasurePopupLayer* create(const Item& item, int ownedQuantity);
    ~InventoryTreasurePopupLayer() override;
    bool init() override;
    bool init(const Item& item, int ownedQuantity);

    void setAllButtonEnable(bool enabled) override;
    /// Only for a treasure that needs a room status.
    void updateRoomStatusLabels();

    void fbDidSendRequest() override;
    void fbFailedSendRequest() override;
    void fbRequestReplaced() override;

private:
    /// A place for one of the ways to find the treasure.
    struct SourceSlot final {
        engine::RefPtr<engine::Node> icon;
        engine::RefPtr<engine::Node> label;
    };

    void bindScene();
    [[nodiscard]] engine::Sprite* picture() const;
    void showPicture();
    void showSources();
    void addAvailableNode(const std::string& icon, const std::string& text);
    void layOutButtons();
    void updateLabels();
    void showPrice();

    void moneyButtonTapped();
    void buyItemCallback(const ApiResponse& reply);
    void buyItemErrorCallback(const ApiResponse& reply);
    void giftButtonTapped();
    void requestButtonTapped();
    /// Tells the player why not, when not.
    [[nodiscard]] bool canReachFriends();
    void sendAppRequest(FB_APPREQUEST_TYPE type, const std::string& title, const std::string& message,
                        const std::string& analyticsAction);

    Item _item;
    int _ownedQuantity = 0;
    engine::Color _pictureColor = engine::colors::white;
    LackItemAlert _lackItemAlert;
    FB_APPREQUEST_TYPE _pendingAction = FB_APPREQUEST_TYPE::None;
    /// While Facebook has not answered: a gift must be recorded even when the popup has been closed by then.
    engine::RefPtr<InventoryTreasurePopupLayer> _self;

    std::array<SourceSlot, 4> _sources;
    engine::RefPtr<engine::Menu> _closeMenu;
    engine::RefPtr<engine::Node> _itemNode;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _itemCountLabel;
    engine::RefPtr<engine::Label> _availableLabel;
    engine::RefPtr<engine::MenuItem> _giftButton;
    engine::RefPtr<engine::MenuItem> _requestButton;
    engine::RefPtr<engine::MenuItem> _moneyButton;
    engine::RefPtr<engine::Label> _priceLabel;
    engine::RefPtr<engine::Label> _discountString;
    engine::RefPtr<engine::Sprite> _discountLineSprite;
    engine::RefPtr<engine::Label> _descLabel;
    engine::RefPtr<engine::Label> _descRedLabel;
    engine::RefPtr<engine::TrueTypeLabel> _roomStatusLabel;
    engine::RefPtr<engine::Node> _roomStatusNode;
};
