/*
 * Names entries of the persisted player state in one place, each with the type it is read and
 * written as. A typed entry is a compile-time descriptor that holds no value: its `get` and `set`
 * go through `UserData` to the store, and those of a `SecretKey` pass through `SecretBox` on the
 * way. A second value in the braces is a default, which the first `get` of the absent entry also
 * stores. The plain strings at the end need an item or an id added before they name an entry.
 */
#pragma once

#include "Services/PlayerState/StoredKey.h"

/// The persisted format: these names are in players' files and never change. Times are epoch seconds.
namespace Keys {

using Flag = StoredKey<bool>;
using Integer = StoredKey<int>;
using Text = StoredKey<std::string>;
using Integers = StoredKey<std::vector<int>>;
using Texts = StoredKey<std::vector<std::string>>;

// Who the player is.
inline constexpr SecretKey playerToken{"PlayerToken"};
inline constexpr Integer playerId{"PlayerId"};
inline constexpr Text playerName{"PlayerName"};
inline constexpr Text fbId{"FBID"};
inline constexpr Text fbUsername{"FBUsername"};
// The name is also the label the value is encrypted under, so a value sealed under another name
// does not open here.
inline constexpr SecretKey fbAccessToken{"FBAccessToken"};
inline constexpr Flag fbLoginFlag{"FBLoginFlag", false};
inline constexpr Text loginFbId{"LoginFBID"};

// What the server last said the player has.
inline constexpr Integer dauberIdInUse{"DauberIdInUse"};
inline constexpr Integer dauberColorInUse{"DauberColorInUse"};
inline constexpr Integer frameIdInUse{"FrameIdInUse"};
inline constexpr Integer level{"Level"};
inline constexpr Integer experience{"Experience"};
// Only the quoted text reaches the store, so the constant may be renamed while "TXN_CNT" must
// stay.
inline constexpr Integer successPaymentCount{"TXN_CNT"};
inline constexpr Integer coinCount{"CoinCount"};
inline constexpr Integer chipCount{"ChipCount"};
inline constexpr Integer treasureChipCount{"TreasureChipCount"};
inline constexpr Integer keyOwned{"KeyOwned"};
inline constexpr Integer powerItemOwned{"PowerItemOwned"};
inline constexpr Integer freeCardExpiry{"FreeCardExpiry"};
inline constexpr Integer rewardMultiplierExpiry{"RewardMultiplierExpiry"};
inline constexpr Integer wildCardOwned{"WildCardOwned"};
// Stored as text with a semicolon after each number: 3 and 7 become "3;7;". An empty list becomes
// an empty text, for which `exists` says false.
inline constexpr Integers completedCollections{"PlayerCompletedCollection"};
inline constexpr Integers trophies{"PlayerTrophy"};
inline constexpr Integers shopUpsellList{"ShopUpsellList"};

// Settings.
inline constexpr Integer bgm{"bgm", 1};
inline constexpr Integer sound{"sound", 1};
// Reads true until something stores false, because the first `get` of the absent flag stores this
// default.
inline constexpr Flag notificationFlag{"push_notification", true};
inline constexpr Text notificationToken{"push_notification_token"};

// The round.
inline constexpr Integer roomId{"room_id"};
inline constexpr Integer subRoomId{"sub_room_id"};
inline constexpr Text gameId{"game_id"};
inline constexpr Integer currentLeft{"current_left"};
inline constexpr Integer playerNum{"player_num"};
inline constexpr Integer refundType{"refund_type", 0};
inline constexpr Flag refundFlag{"is_need_refund", false};
inline constexpr Integers tournamentReward{"TournamentRewardFlag"};
inline constexpr Flag tutorialMode{"Tutorial_mode", false};
inline constexpr Flag tutorialComplete{"Tutorial_complete", false};

// The prompt to rate the game.
inline constexpr Flag loginCountStart{"LoginDatesCountStart", false};
inline constexpr Integer loginLastTs{"LoginLastTs"};
// An element must not contain a semicolon, since the stored text is split there.
inline constexpr Texts loginDates{"LoginDates"};
inline constexpr Text loginDateRateCancel{"LoginDateRateCancel"};
inline constexpr Flag loginRateDone{"LoginRateDone"};
inline constexpr Integer loginSession{"LoginSession"};

// The lobby and the shop.
inline constexpr Integer serverTimeDiff{"server_time", 0};
inline constexpr Integer upsellTime{"Upsell_time"};
inline constexpr Flag fromPlayMethodFlag{"from_playmethod_flag", false};
inline constexpr Integer promoEndTs{"promo_popup_end_ts", 0};
inline constexpr Integers promoProductType{"promo_product_type"};
inline constexpr Integer fbAppRequestsLastPollTs{"FBAppRequestsLastPollTs"};
inline constexpr Integer appSponsorPopupAdLastShownTs{"AppSponsorPopupAdLastShownTs"};
inline constexpr Integer giftRequestTs{"GiftRequestTs"};
// `ShopPackageDataUtils` compares this stamp and the next two with the clock. This one holds for a
// day, the others for three hours, and 0 makes a list stale.
inline constexpr Integer inAppPurchaseTs{"shop_package_data_util__in_app_purchase__last_update_ts"};
inline constexpr Integer currencyShopTs{"shop_package_data_util__in_game_currency_shop__last_update_ts"};
inline constexpr Integer currencyTreasureTs{"shop_package_data_util__in_game_currency_treasure__last_update_ts"};

// The installation.
inline constexpr Text dbSchemaVersion{"DB_SCHEMA_VER"};
// Reading the flag does not use it up: when absent it is stored as true, and it stays true until
// code sets it to false.
inline constexpr Flag firstTimeInstall{"first_time_install", true};
// Without a default a `get` stores nothing, so `exists` still tells whether a value has been set.
inline constexpr Flag installed{"android-installed"};
inline constexpr Text deviceUuid{"android-uuid"};
inline constexpr Integer trackLaunchLastSentTs{"TrackLaunchLastSentTs"};
inline constexpr Integer adMediaVersion{"__media_version__"};
inline constexpr Text latestAppSize{"AppleAppStoreLatestAppSize"};
inline constexpr Text latestAppVersion{"AppleAppStoreLatestAppVersion"};
inline constexpr Text latestAppUrl{"AppleAppStoreLatestURL"};

// Dictionaries, whose items are reached through `MobileGame::UserData`.
inline constexpr const char* pushNotificationInfo = "push_notification_info"; ///< "notice_id", "msg_id", "rwd_expiry"
inline constexpr const char* fileDownload = "filedownload";                   ///< "<room id>_<file name>"
inline constexpr const char* sendGiftFbIds = "SendGiftFbIds";                 ///< "<own Facebook id>"
inline constexpr const char* sendGiftRequestFbIds = "SendGiftRequestFbIds";   ///< "<own Facebook id>"

// The beginnings of names that end in an id.
inline constexpr const char* sendGiftPrefix = "SendGift_";
inline constexpr const char* unlockedSecretRoomPrefix = "UnlockedSecretRooms_";
// The place id follows directly, so place 5 ends in "last_update_ts__5". The campaign list of that
// place is a separate entry under the next prefix.
inline constexpr const char* campaignTsPrefix = "shop_package_data_util__rvengine__last_update_ts__";
inline constexpr const char* campaignListPrefix = "shop_package_data_util__rvengine__place_id__";

} // namespace Keys
