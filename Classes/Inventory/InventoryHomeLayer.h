/*
 * Declares the lobby layer, which is at once the listener for taps on the carousel, the receiver
 * of Facebook answers and the target that popups call back. Server data comes in through
 * apiCallback, which spreads it over the carousel, the counters and the countdowns. The widgets
 * belong to the loaded layout and are found by tag below _homeLayer, so the tags in the layout and
 * the enums here and in the source file must agree.
 */
#pragma once

#include "Inventory/CarouselDelegate.h"
#include "Inventory/InventoryMenuLayer.h"
#include "Inventory/SecretRoomBuyer.h"
#include "Inventory/TipList.h"
#include "Popup/Lobby/LobbyOpener.h"
#include "Popup/Social/GiftAlertOwner.h"
#include "Services/Bridges/FBDelegates.h"
#include "Services/Replies/LobbyArrival.h"
#include "Services/Replies/RoomStatusList.h"
#include "Services/Replies/UserCollections.h"

// A forward declaration is enough, because the header only keeps a pointer to the carousel.
class Carousel;

/// The lobby: the carousel of rooms, the counters and countdowns, the tips, and the popups that greet the player.
/// It is built anew at every arrival, from one request.
class InventoryHomeLayer final : public InventoryMenuLayer,
                                 public CarouselDelegate,
                                 public FBGraphAPIDelegate,
                                 public GiftAlertOwner,
                                 public LobbyOpener,
                                 public SecretRoomBuyer {
public:
    [[nodiscard]] static InventoryHomeLayer* create() { return engine::make<InventoryHomeLayer>(); }
    bool init() override;
    void setFromWaitingRoom(bool fromRoom) { _fromWaitingRoom = fromRoom; }
    // Null until init has loaded the layout that this member is bound to.
    [[nodiscard]] engine::Layer* getHomeLayer() const { return _homeLayer; }

    // For the popups and the main scene.
    void doEnterRoom(int roomId) override;
    void setGiftAlert(int count) override;
    // Takes the tag of the mark to show on the badge, not a count.
    void setAchievementAlert(int alert) override;
    void updateUserCollectionCount(int roomId, int count) override;
    void updateSecretRoomStates() override;
    void openUnlockSecretRoomPopup(int roomId);

    // Extends the base version, which runs first, with the lobby's own counters and its multiplier
    // and free card timers.
    void loadUserInformation() override;
    void popupOnRepop(Popup* next) override;
    // Answers getFBAppRequests and plans the next poll, which closes the polling loop.
    void fbDidGetAppRequests() override;
    void mainBtnTap(LevelButton& tile) override;
    void infoBtnTap(LevelButton& tile) override;
    void collBtnTap(LevelButton& tile) override;

    [[nodiscard]] static std::string getItemnameFromReward(ItemType type, int amount);
    /// The waiting room goes on showing the lobby's tips, where the lobby left off.
    static void showNextTip(engine::Node* panel) { _tipsVec.showNext(panel); }

private:
    /// Kept from one lobby to the next; only the lobby reads them in.
    static inline TipList _tipsVec;

    /// The tags in the panel of timers.
    enum Timer { TournamentTimer = 1, SaleTimer = 2, NoSale = 3, MultiplierTimer = 4, UnlimitedCardTimer = 5 };

    // One running clock, redrawn by periodicUpdate. The node identifies it: startTimer replaces
    // the entry that has the same node, so each panel has at most one.
    struct Countdown {
        // In seconds of the device's clock, since it is compared with Clock::nowSeconds(). Server
        // times have to go through toLocalTime first.
        int endTime;
        // Plain pointers that keep nothing alive: node and label must stay in the layer's tree as
        // long as the entry is in the list.
        engine::Node* node;
        engine::Label* label;
        // Must contain %s, which the formatted time replaces.
        std::string format = "%s";
        // Shows only what is left over after whole days.
        bool withinADay = false;
    };
    // The sale shown in the lobby. With its default values it stands for no sale, which is what
    // takePromotion returns when the first entry has no end time.
    struct Promotion {
        std::string image;
        // Already converted to the device's clock; 0 means there is no sale.
        int endTime = 0;
        ItemType type = ItemType::None;
    };
    using PopupChain = std::vector<Popup*>;

    // Arriving.
    void initServerGetInfoCall();
    void apiCallback(const ApiResponse& reply);
    Promotion takePromotion(const ApiResponse& reply);
    void showArrivalPopups(const ApiResponse& reply, const LobbyArrival& arrival, const Promotion& promotion);
    static void addPopupsAfterLogin(PopupChain& chain, const ApiResponse& reply, const LobbyArrival& arrival,
                                    const Promotion& promotion);
    void maybeShowSponsorAd() const;

    // Rooms.
    void buildCarousel(const ApiResponse& reply);
    [[nodiscard]] LevelButton* createTile(const RoomStatusEntry& status, const std::vector<UserCollection>& collections,
                                          const ApiResponse& reply);
    [[nodiscard]] LevelButton* tileOf(int roomId) const;
    bool tappedSpecialRoom(const LevelButton& tile);
    void enterRoomCallback(const ApiResponse& reply);
    [[nodiscard]] engine::Node* messageParent() override { return this; }
    [[nodiscard]] std::string onRoomBought() override;

    // Buttons.
    void declareButtons();
    void giftCenterButtonTapped();
    void tournamentButtonTapped();
    void openCollection(int roomId, int zOrder);
    void tipsTapped(engine::Node* button);

    // What changes with time.
    [[nodiscard]] engine::Node* timerNode(Timer timer) const;
    // Does nothing if the layout has no label for that timer, so a panel may leave timers out.
    void startTimer(Timer timer, int endTime);
    void periodicUpdate();
    void showTips();
    void getFBAppRequests();

    engine::RefPtr<engine::Layer> _homeLayer;
    engine::RefPtr<Carousel> _carousel;
    std::vector<Countdown> _countdowns;
    // Counts the seconds with a Facebook id present and sets the pace of the gift lookups.
    int _ticks = 0;
    // When set by the time the arrival popups have been handled, apiCallback starts a check of the
    // room images.
    bool _roomsNeedArt = false;
    bool _fromWaitingRoom = false;
};
