#pragma once

#include "Services/Model/ItemType.h"
#include "Services/PlayerState/Keys.h"
#include "Services/Server/ApiResponse.h"
#include "Services/Server/JsonReader.h"

#include <string>
#include <vector>

/// What the server still owes the player for a round that was lost.
enum class RefundType : int {
    None = 0,
    Cards = 1,
    AutoDaub = 2, ///< What is left of `CardsAndAutoDaub` once the cards were refunded.
    CardsAndAutoDaub = 3,
};

/// What the client remembers about the player between launches. Safe from any thread, as long as only the GL thread
/// asks for the error popup. Times are epoch seconds.
class UserUtils final {
public:
    UserUtils() = delete;

    /// What `getNotificationToken` gives before the device has registered for push messages.
    static constexpr const char* noNotificationToken = "KEYNOTEXIST";

    /// These take a reply's "getinfo" block. Without one they change nothing, give false and, when asked to, show the
    /// connection-error popup.
    static bool setUserInfo(JsonReader getinfo, bool showError = true);
    static bool setWildCardInfo(JsonReader getinfo, bool showError = true);
    static void storeSecretRoomStates(JsonReader getinfo);
    /// These take one list of that block, and give false for anything but an array.
    static bool setUserCollectionInfo(JsonReader list);
    /// The same with the reply's own "user_collection_list".
    static bool setUserCollectionInfo(const ApiResponse& reply);
    static bool setShopUpsellListInfo(JsonReader list);

    // Who the player is.
    [[nodiscard]] static std::string getPlayerToken() { return Keys::playerToken.getOr(failedText); }
    static void setPlayerToken(const std::string& value) { Keys::playerToken.set(value); }
    [[nodiscard]] static int getPlayerId() { return Keys::playerId.getOr(failedFigure); }
    static void setPlayerId(int value) { Keys::playerId.set(value); }
    [[nodiscard]] static std::string getPlayerName() { return Keys::playerName.getOr(failedText); }
    static void setPlayerName(const std::string& value) { Keys::playerName.set(value); }
    [[nodiscard]] static bool getFBLoginFlag() { return Keys::fbLoginFlag.get(); }
    static void setFBLoginFlag(bool value) { Keys::fbLoginFlag.set(value); }
    /// Empty unless the player logged in through Facebook; `Keys::fbId` has the id either way.
    [[nodiscard]] static std::string getFacebookId();
    static void setFacebookId(const std::string& value) { Keys::fbId.set(value); }

    // What the player has.
    [[nodiscard]] static int getDauberIdInUse() { return Keys::dauberIdInUse.getOr(failedFigure); }
    static void setDauberIdInUse(int value) { Keys::dauberIdInUse.set(value); }
    [[nodiscard]] static int getDauberColorInUse() { return Keys::dauberColorInUse.getOr(failedFigure); }
    static void setDauberColorInUse(int value) { Keys::dauberColorInUse.set(value); }
    [[nodiscard]] static int getFrameIdInUse() { return Keys::frameIdInUse.getOr(failedFigure); }
    static void setFrameIdInUse(int value) { Keys::frameIdInUse.set(value); }
    [[nodiscard]] static int getLevel() { return Keys::level.getOr(failedFigure); }
    static void setLevel(int value) { Keys::level.set(value); }
    [[nodiscard]] static int getExperience() { return Keys::experience.getOr(failedFigure); }
    static void setExperience(int value) { Keys::experience.set(value); }
    [[nodiscard]] static int getSuccessPaymentCount() { return Keys::successPaymentCount.getOr(failedFigure); }
    static void setSuccessPaymentCount(int value) { Keys::successPaymentCount.set(value); }
    [[nodiscard]] static int getCoinCount() { return Keys::coinCount.getOr(failedFigure); }
    static void setCoinCount(int value) { Keys::coinCount.set(value); }
    [[nodiscard]] static int getChipCount() { return Keys::chipCount.getOr(failedFigure); }
    static void setChipCount(int value) { Keys::chipCount.set(value); }
    [[nodiscard]] static int getTreasureChipCount() { return Keys::treasureChipCount.getOr(failedFigure); }
    static void setTreasureChipCount(int value) { Keys::treasureChipCount.set(value); }
    [[nodiscard]] static int getTokenCount() { return getTreasureChipCount(); }
    [[nodiscard]] static int getKeyOwned() { return Keys::keyOwned.getOr(failedFigure); }
    static void setKeyOwned(int value) { Keys::keyOwned.set(value); }
    [[nodiscard]] static int getPowerItemOwned() { return Keys::powerItemOwned.getOr(failedFigure); }
    static void setPowerItemOwned(int value) { Keys::powerItemOwned.set(value); }
    [[nodiscard]] static int getFreeCardExpiry() { return Keys::freeCardExpiry.getOr(failedFigure); }
    static void setFreeCardExpiry(int value) { Keys::freeCardExpiry.set(value); }
    [[nodiscard]] static int getRewardMultiplierExpiry() { return Keys::rewardMultiplierExpiry.getOr(failedFigure); }
    static void setRewardMultiplierExpiry(int value) { Keys::rewardMultiplierExpiry.set(value); }
    [[nodiscard]] static int getWildCardOwned() { return Keys::wildCardOwned.getOr(failedFigure); }
    static void setWildCardOwned(int value) { Keys::wildCardOwned.set(value); }
    [[nodiscard]] static std::vector<int> getPlayerCompletedCollections() { return Keys::completedCollections.get(); }
    [[nodiscard]] static std::vector<int> getPlayerTrophies() { return Keys::trophies.get(); }
    [[nodiscard]] static std::vector<int> getShopUpsellList() { return Keys::shopUpsellList.get(); }
    [[nodiscard]] static bool isUnlockedSecretRoomId(int roomId);
    static void setUnlockedSecretRoomId(int roomId, bool unlocked);
    static void relockAllSecretRooms();

    // Settings.
    [[nodiscard]] static bool hasBGM() { return Keys::bgm.get() == 1; }
    static void setBGM(bool on) { Keys::bgm.set(on ? 1 : 0); }
    [[nodiscard]] static bool hasSound() { return Keys::sound.get() == 1; }
    static void setSound(bool on) { Keys::sound.set(on ? 1 : 0); }
    [[nodiscard]] static bool getNotificationFlag() { return Keys::notificationFlag.get(); }
    static void setNotificationFlag(bool value) { Keys::notificationFlag.set(value); }
    [[nodiscard]] static std::string getNotificationToken();
    static void setNotificationToken(const std::string& value) { Keys::notificationToken.set(value); }

    // The round.
    [[nodiscard]] static int getRoomId() { return Keys::roomId.getOr(failedFigure); }
    static void setRoomId(int value) { Keys::roomId.set(value); }
    static void removeRoomId() { Keys::roomId.remove(); }
    [[nodiscard]] static int getSubRoomId() { return Keys::subRoomId.getOr(failedFigure); }
    static void setSubRoomId(int value) { Keys::subRoomId.set(value); }
    static void removeSubRoomId() { Keys::subRoomId.remove(); }
    [[nodiscard]] static RefundType getRefundType() { return RefundType{Keys::refundType.get()}; }
    static void setRefundType(RefundType type) { Keys::refundType.set(static_cast<int>(type)); }
    [[nodiscard]] static bool getRefundFlag() { return Keys::refundFlag.get(); }
    static void setRefundlFlag(bool value) { Keys::refundFlag.set(value); }
    /// Type, item id and amount; empty when none was ever stored.
    [[nodiscard]] static std::vector<int> getTournamentReward() { return Keys::tournamentReward.get(); }
    static void setTournamentReward(ItemType type, int itemId, int amount);
    [[nodiscard]] static bool getTutorialFlag() { return Keys::tutorialMode.get(); }
    static void setTutorialFlag(bool value) { Keys::tutorialMode.set(value); }
    [[nodiscard]] static bool getTutorialCompleteFlag() { return Keys::tutorialComplete.get(); }
    static void setTutorialCompleteFlag(bool value) { Keys::tutorialComplete.set(value); }

    // The lobby and the shop.
    /// Local time minus server time.
    [[nodiscard]] static int getServerTimeDiff() { return Keys::serverTimeDiff.get(); }
    static void setServerTimeDiff(std::int64_t serverTime);
    [[nodiscard]] static bool getUpsellFlag();
    static void setUpsellTime();
    [[nodiscard]] static bool getFromPlayMethodFlag() { return Keys::fromPlayMethodFlag.get(); }
    static void setFromPlayMethodFlag(bool value) { Keys::fromPlayMethodFlag.set(value); }
    [[nodiscard]] static int getPromoEndTsLocal() { return Keys::promoEndTs.get(); }
    static void setPromoEndTsLocal(int value) { Keys::promoEndTs.set(value); }
    [[nodiscard]] static std::vector<ItemType> getPromoProductType();
    static void setPromoProductType(const std::vector<ItemType>& types);
    [[nodiscard]] static int getFBAppRequestsLastPollTs() { return Keys::fbAppRequestsLastPollTs.getOr(0); }
    static void setFBAppRequestsLastPollTs(int value) { Keys::fbAppRequestsLastPollTs.set(value); }
    [[nodiscard]] static int getAppSponsorPopupAdLastShownTs() { return Keys::appSponsorPopupAdLastShownTs.getOr(0); }
    static void setAppSponsorPopupAdLastShownTs(int value) { Keys::appSponsorPopupAdLastShownTs.set(value); }

    // The limits on Facebook gifts.
    /// Forgets who was sent a gift or a request once the day number has advanced by two.
    static void updateGiftRequestTs(int serverTime);
    [[nodiscard]] static std::vector<std::string> getSendGiftFbIds();
    static void addSendGiftFbid(const std::string& friendId);
    [[nodiscard]] static std::vector<std::string> getSendReqFbIds();
    static void addSendReqFbid(const std::string& friendId);
    /// Each type but friendship tickets can be sent once per UTC day.
    [[nodiscard]] static bool canSendGift(ItemType type);
    static void setSendGiftDate(ItemType type);

    // The prompt to rate the game.
    [[nodiscard]] static bool isLoginCountStart() { return Keys::loginCountStart.get(); }
    static void setLoginCountStart(bool value) { Keys::loginCountStart.set(value); }
    [[nodiscard]] static int getLastLoginTimestamp() { return Keys::loginLastTs.get(); }
    static void addLoginDate(int time);
    static void addLoginSession();
    static bool checkLoginSession();
    [[nodiscard]] static bool checkLoginRate() { return Keys::loginRateDone.get(); }
    static void setLoginRate(bool value) { Keys::loginRateDone.set(value); }
    [[nodiscard]] static bool showLoginRatePopup() { return !checkLoginRate(); }
    static void loginRateDone();
    static void loginRateCancel(int time);

    // The installation.
    [[nodiscard]] static std::string getDBSchemaVersion() { return Keys::dbSchemaVersion.get(); }
    static void setDBSchemaVersion(const std::string& value) { Keys::dbSchemaVersion.set(value); }
    [[nodiscard]] static bool getFirstTimeInstallFlag() { return Keys::firstTimeInstall.get(); }
    static void setFirstTimeInstallFlag(bool value) { Keys::firstTimeInstall.set(value); }
    [[nodiscard]] static bool isInstalled() { return Keys::installed.get(); }
    static void setInstalled(bool value = true) { Keys::installed.set(value); }
    [[nodiscard]] static int getTrackLaunchLastSentTs() { return Keys::trackLaunchLastSentTs.getOr(0); }
    static void setTrackLaunchLastSentTs(int value) { Keys::trackLaunchLastSentTs.set(value); }
    [[nodiscard]] static bool getFileDownloadedFlag(int roomId, const std::string& path);
    static void setFileDownloadedFlag(int roomId, const std::string& path);
    /// Forgets every file marked downloaded, so that each is fetched again.
    static void clearFileDownloadedFlags();

private:
    static constexpr int failedFigure = -1;
    static constexpr const char* failedText = "ERROR";
};
