#pragma once

#include "GameLayer.h"
#include "KTApp/RVEngine/RVEngineWrap.h"
#include "ScreenSwitch.h"
#include "Services/Model/FBGiftNotification.h"
#include "Services/Model/Room.h"
#include "Services/Purchase/ProductDelegate.h"
#include "Services/Replies/MediaFiles.h"
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}

class MaskLayer;

/// The one scene of the run. It shows one screen at a time, with the loading indicator above it.
class MainScene final : public engine::Scene,
                        public RVEngineDelegate,
                        public ProductDelegate,
                        public ApiCaller,
                        public ScreenSwitch {
public:
    MainScene();
    ~MainScene() override;
    [[nodiscard]] static MainScene* create() { return engine::make<MainScene>(); }
    bool init() override;

    // Screens.

    void goToLoading() override;
    void goToDownload() override;
    void goToDownloadWithFiles(const std::vector<MediaFile>& files);
    void goToPlayMethod() override;
    void goToHome() override;
    void goToHomeFromWaitingRoom() override;
    void goToWaitingRoom() override;
    /// Goes straight to the countdown of the game that the reply moved the player's cards to.
    void goToWaitingRoomWithBuycard(CardMode gameMode, int cardNum, int autoDaubCardNum, bool autoDaubBought,
                                    const std::vector<bool>& autoDaubFlags, const ApiResponse& reply);
    void goToGame(CardMode mode, int cards, const std::vector<int>& drawOrder, int autoDaubCards,
                  const std::vector<bool>& autoDaubFlags);
    void goToTreasuresCollection();

    void cleanupOnLayerChange();
    /// Makes the screen the current one, in place of any other. Null, from a failed `create`, leaves none.
    void showScreen(GameLayer* screen);
    [[nodiscard]] GameLayer* getLayer() const override { return _screen; }

    // The loading indicator.

    void showLoading() override;
    void hideLoading() override;
    [[nodiscard]] bool isLoading() const override { return _loading; }

    void setIngameBGPath(std::string path) { _ingameBGPath = std::move(path); }
    [[nodiscard]] const std::string& getIngameBGPath() const { return _ingameBGPath; }
    void setGamePlayed(bool played) { _gamePlayed = played; }
    [[nodiscard]] bool getGamePlayed() const { return _gamePlayed; }

    // Cross-promotion.

    [[nodiscard]] RVECampaign getRveCampaign() const { return _campaign; }
    void setRveCampaign(RVECampaign campaign) { _campaign = std::move(campaign); }
    void updateRVCampaingn();
    void receiveRVCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) override;
    /// 0 after the last place.
    [[nodiscard]] static int getNextRVEPlaceIdToCheck(int placeId);

    // Background loops.

    /// From the first call on, checks the promotion, the shop's lists and the prices every ten minutes.
    void startCheckCachedShopPackageDataLoop();
    /// Claims the friendship tickets that arrive, one after another, for as long as the player is logged in to
    /// Facebook.
    void processFriendshipTicket();
    void refreshUserInfoForResumePurchase();
    static void submitDeviceName();
    void receiveProduct() override {}

private:
    struct TicketChain {
        bool running = false;
        std::optional<FBGiftNotification> ticket;
        int failures = 0;
        std::vector<int> lockedRooms; ///< As they were when the claim was sent.
    };

    void buildLoadingIndicator();
    void openHome(bool fromWaitingRoom);

    void checkIfCachedShopPackageDataNeedRefreshing();
    void promoTsDataCallback(const ApiResponse& reply);
    void checkIfShopItemsNeedRefreshing();
    void shopItemsDataCallback(const ApiResponse& reply);
    void checkIfIAPItemsNeedRefreshing();
    void processFriendshipTicketCaller(float delay);
    void processFriendshipTicketInternal();
    bool loadNextTicket();
    void processFriendshipTicketCallback(const ApiResponse& reply);
    void refreshUserInfoForResumePurchaseCallback(const ApiResponse& reply);

    engine::RefPtr<GameLayer> _screen;
    engine::RefPtr<engine::Sprite> _loadingSprite;
    engine::RefPtr<MaskLayer> _mask;
    engine::Action _loadingAnimation;
    bool _loading = false;

    RVEngineWrap _crossPromotion;
    RVECampaign _campaign;
    const CallbackTarget _selfForWorkers = callbackAllowedObjects();

    TicketChain _ticketChain;
    std::string _ingameBGPath;
    bool _gamePlayed = false;
};
