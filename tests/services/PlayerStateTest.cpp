/*
 * Checks what the client remembers about a player and for how long: settings, sealed tokens, data
 * copied from server replies, gift and login dates, download flags and shop lists. Tests write
 * through UserUtils, Keys or ShopPackageDataUtils and look at the result through the same classes,
 * or through UserData when the exact stored text matters. Many call relaunch in between, which
 * reopens the store from disk, so that a value held only in memory would be lost. Expiry is tested
 * with times built from now and day, or by advancing engine::Clock.
 */
#include "tests/services/CatalogueFixture.h"

#include "Services/PlayerState/SecretBox.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/ScreenHooks.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/KTApp/RVEngine/RVECampaign.h"

#include <functional>
#include <thread>

using namespace testing;
using PackageType = ShopPackageDataUtils::PackageType;

namespace {

class PlayerState : public CatalogueFixture {
protected:
    /// Forgets whatever was not saved.
    void relaunch() const { engine::KeyValueStore::shared().open(installation.folder / "files"); }

    // Hands setUserInfo a reply's getinfo block, written as JSON text. The second argument keeps
    // its default, under which an unusable block also brings up the connection error.
    static bool apply(std::string_view getinfo) {
        const Json::Value block = json(getinfo);
        return UserUtils::setUserInfo(block);
    }

    // Both calls are needed: getFacebookId returns an empty string until the login flag is set,
    // even when an id is stored.
    static void logInToFacebook(const std::string& id) {
        UserUtils::setFacebookId(id);
        UserUtils::setFBLoginFlag(true);
    }

    // The raw store beneath UserUtils, used to see the stored text itself or to plant a value that
    // the setters would not write.
    MobileGame::UserData& data = *MobileGame::UserData::getInstance();
};

TEST_F(PlayerState, ValuesKeepTheirStoredForm) {
    // An array is stored as text with a semicolon after each element, the last one included. That
    // is how an empty element survives: "a", "", "b" becomes "a;;b;".
    data.setIntegerArray("numbers", {1, -2, 3});
    data.setDictionaryStringArray("list", "7", {"a", "", "b"});
    data.setBool("flag", false);
    relaunch();
    EXPECT_EQ(data.getString("numbers"), "1;-2;3;");
    EXPECT_EQ(data.getString("list:7"), "a;;b;");
    EXPECT_THAT(data.getDictionaryStringArray("list", "7"), ElementsAre("a", "", "b"));
    EXPECT_TRUE(data.hasKey("flag"));
    data.remove("flag");
    EXPECT_FALSE(data.hasKey("flag"));

    // Only what ends in a semicolon counts, so "5" gives nothing and "1;-2;3" loses its 3. An
    // element is read up to the first character that is no digit, so "7x" gives 7; "x" has no
    // digits and 99999999999 does not fit an int, and both give 0.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}}, {"5", {}}, {"1;-2;3", {1, -2}}, {"7x;x;99999999999;", {7, 0, 0}}};
    for (const auto& [text, numbers] : cases) {
        data.setString("numbers", text);
        EXPECT_EQ(data.getIntegerArray("numbers"), numbers) << text;
    }
}

TEST_F(PlayerState, DefaultsAreStoredByTheFirstReadAndNeverOverrideAChoice) {
    EXPECT_EQ(UserUtils::getNotificationToken(), "KEYNOTEXIST");
    // This read is also what writes the default: after the relaunch the store holds "1" for bgm,
    // though no setter was called. Sound and notifications are set before their first read, and
    // the default must not replace that choice.
    EXPECT_TRUE(UserUtils::hasBGM());
    UserUtils::setSound(false);
    UserUtils::setNotificationFlag(false);
    relaunch();
    EXPECT_EQ(data.getString("bgm"), "1");
    EXPECT_FALSE(UserUtils::hasSound());
    EXPECT_FALSE(UserUtils::getNotificationFlag());
}

TEST_F(PlayerState, TokensAreStoredEncryptedUnderAKeyForTheOwnerOnly) {
    UserUtils::setPlayerToken("player-secret");
    Keys::fbAccessToken.set("facebook-secret");
    relaunch();
    EXPECT_EQ(UserUtils::getPlayerToken(), "player-secret");
    EXPECT_EQ(Keys::fbAccessToken.get(), "facebook-secret");
    // Both tokens contain the word "secret", so one search of the file, and one of the log, covers
    // them both. The name of the entry stays readable; only its value is encrypted.
    EXPECT_THAT(installation.folder.read("files/store.xml"), AllOf(HasSubstr("PlayerToken"), Not(HasSubstr("secret"))));
    EXPECT_FALSE(log.contains("secret"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(installation.folder / SecretBox::keyFileName).permissions(),
              perms::owner_read | perms::owner_write);

    // Sealing the same text again must give a different result, because each seal takes a fresh
    // nonce.
    const std::string sealed = data.getString("PlayerToken");
    UserUtils::setPlayerToken("player-secret");
    EXPECT_NE(data.getString("PlayerToken"), sealed) << "a nonce was used twice";

    // The key belongs to the data folder. Under another folder the stored token can't be opened
    // and reads as empty, but the failed read leaves it in place, so it opens again once the first
    // folder is back.
    Settings::current().dataFolder = installation.folder / "another";
    EXPECT_EQ(UserUtils::getPlayerToken(), "");
    Settings::current().dataFolder = installation.folder.path();
    EXPECT_EQ(UserUtils::getPlayerToken(), "player-secret");
}

TEST_F(PlayerState, AKeyFileThatCannotBeReadIsLeftForALaterRun) {
    Keys::fbAccessToken.set("facebook-secret");
    const std::filesystem::path file = installation.folder / SecretBox::keyFileName;
    const std::string key = installation.folder.read(SecretBox::keyFileName);
    const auto nextRun = [this] {
        // The key is read once a run, and again for another data folder.
        Settings::current().dataFolder = installation.folder / "another";
        // Sealing something here makes the other folder's key the loaded one. Without it the first
        // folder's key would still be in memory after the switch back, and the damaged file would
        // not be read.
        EXPECT_NE(SecretBox::seal("PlayerToken", "another's"), "");
        Settings::current().dataFolder = installation.folder.path();
    };
    // A folder can't be read as text, so it gets a fixed description. Comparing descriptions from
    // before and after shows whether the run touched the damaged file.
    const auto what = [&] {
        return is_directory(file) ? "a folder" : installation.folder.read(SecretBox::keyFileName);
    };
    // One damage leaves half a key; the other puts a folder where the file should be. The file has
    // to go first, as create_directory does not replace it.
    const std::function<void()> damages[] = {
        [&] { installation.folder.write(SecretBox::keyFileName, key.substr(0, key.size() / 2)); },
        [&] { std::filesystem::remove(file), std::filesystem::create_directory(file); },
    };
    for (const auto& damage : damages) {
        damage();
        const std::string damaged = what();
        nextRun();
        // The token sealed with the lost key reads as empty, while new tokens still work within
        // this run. The file must stay as it was: a new key written over it would end the hope of
        // opening the old token later.
        EXPECT_EQ(Keys::fbAccessToken.get(), "");
        UserUtils::setPlayerToken("this run's");
        EXPECT_EQ(UserUtils::getPlayerToken(), "this run's");
        EXPECT_EQ(what(), damaged);

        // remove_all, because the damage may have left a folder. With the original key back, the
        // Facebook token opens again, which shows that the failed read did not erase it.
        std::filesystem::remove_all(file);
        installation.folder.write(SecretBox::keyFileName, key);
        nextRun();
        EXPECT_EQ(Keys::fbAccessToken.get(), "facebook-secret");
    }
    EXPECT_TRUE(log.contains("this run keeps a key of its own"));
}

TEST_F(PlayerState, ATokenThatWasTamperedWithReadsAsEmpty) {
    UserUtils::setPlayerToken("player-secret");
    Keys::fbAccessToken.set("facebook-secret");
    const std::string sealed = data.getString("PlayerToken");
    // Plain text, two shortened seals and a lengthened one, and last a genuine seal made with the
    // same key for another entry. That one must fail too, so a seal is tied to the name it was
    // made for.
    std::vector<std::string> forgeries{"player-secret", sealed.substr(0, 20), sealed.substr(0, sealed.size() - 2),
                                       sealed + "0", data.getString("FBAccessToken")};
    // Changes one character per forgery, at 0, 9, 18 and so on. A '0' becomes '1' and anything
    // else becomes '0', so the copy differs from the original in each case.
    for (std::size_t at = 0; at < sealed.size(); at += 9)
        forgeries.emplace_back(sealed)[at] = sealed[at] == '0' ? '1' : '0';
    for (const std::string& forgery : forgeries) {
        data.setString("PlayerToken", forgery);
        EXPECT_EQ(UserUtils::getPlayerToken(), "") << forgery;
    }
}

TEST_F(PlayerState, UserInfoIsCopiedFromAReply) {
    // The expected numbers run from 1 to 14 without repeats, so two swapped fields would show.
    // Effect 1 is listed twice, with expiry 1 and 13, and must give 13; effect 3 belongs to
    // neither expiry and is ignored.
    ASSERT_TRUE(
        apply(R"({"user_info": {"id": 1, "fbid": "77", "name": "Ann", "dauber": 2, "dauber_color": 3, "frame": 4,
        "lvl": 5, "exp": 6, "txn_cnt": 7, "coin": 8, "chip": 9, "t_chip": 10, "key": 11, "power": 12,
        "item": [{"eft": 1, "expiry": 1}, {"eft": 2, "expiry": 14}, {"eft": 1, "expiry": 13}, {"eft": 3, "expiry": 1}]},
        "user_collection_list": [{"cid": 7, "cmplt": true}, {"cid": 8, "cmplt": false}],
        "user_trophy_list": [4, 2], "shop_upsell_list": [{"iid": 9}, {"iid": 3}]})"));
    relaunch();
    using U = UserUtils;
    EXPECT_THAT((std::array{U::getPlayerId(), U::getDauberIdInUse(), U::getDauberColorInUse(), U::getFrameIdInUse(),
                            U::getLevel(), U::getExperience(), U::getSuccessPaymentCount(), U::getCoinCount(),
                            U::getChipCount(), U::getTokenCount(), U::getKeyOwned(), U::getPowerItemOwned(),
                            U::getFreeCardExpiry(), U::getRewardMultiplierExpiry()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(U::getPlayerName(), "Ann");
    EXPECT_EQ(U::getFacebookId(), "");
    U::setFBLoginFlag(true);
    EXPECT_EQ(U::getFacebookId(), "77");
    EXPECT_THAT(U::getPlayerCompletedCollections(), ElementsAre(7));
    EXPECT_THAT(U::getShopUpsellList(), ElementsAre(9, 3));

    // A part of the wrong type is skipped and keeps its old value: the coins stay 8 and the
    // trophies stay 4 and 2. An empty list is a real answer and clears the collections.
    ASSERT_TRUE(apply(R"({"user_info": "broken", "user_collection_list": [], "user_trophy_list": 3})"));
    EXPECT_EQ(U::getCoinCount(), 8);
    EXPECT_THAT(U::getPlayerCompletedCollections(), IsEmpty());
    EXPECT_THAT(U::getPlayerTrophies(), ElementsAre(4, 2));

    // Inside a valid user_info a field of the wrong type counts as 0 rather than being skipped.
    // The item list is replaced as a whole: without effect 1 the free card expiry falls to 0, and
    // the stray 5 is passed over.
    ASSERT_TRUE(apply(R"({"user_info": {"coin": [], "name": {}, "item": [{"eft": 2, "expiry": 20}, 5]}})"));
    EXPECT_THAT((std::array{U::getCoinCount(), U::getFreeCardExpiry(), U::getRewardMultiplierExpiry()}),
                ElementsAre(0, 0, 20));
}

TEST_F(PlayerState, AMissingBlockShowsTheConnectionErrorWhenAskedTo) {
    struct Screen final : ScreenHooks {
        void showConnectionError(int zOrder) override { popups.push_back(zOrder); }
        std::vector<int> popups;
    } screen;
    ScreenHooks::install(&screen);
    EXPECT_FALSE(UserUtils::setUserInfo({}, false));
    EXPECT_TRUE(apply("[]"));
    EXPECT_FALSE(apply("7"));
    EXPECT_FALSE(UserUtils::setWildCardInfo({}));
    // The 10 comes from the block "7" and the 0 from the wildcard call. The first call was told to
    // stay quiet, and "[]" is accepted as a block with nothing in it.
    EXPECT_THAT(screen.popups, ElementsAre(10, 0));
}

TEST_F(PlayerState, WildcardsChangeOnlyWhenTheListSpeaksOfThem) {
    // An empty list means that no wildcards are left, but a null list, or one with only other
    // types, says nothing about them and keeps the 5. Only type 10 carries their number.
    const std::pair<const char*, int> cases[] = {
        {"null", 5}, {"[]", 0}, {R"([{"type": 6, "qty": 1}])", 5}, {R"([{"type": 10, "qty": 2}])", 2}};
    for (const auto& [list, owned] : cases) {
        UserUtils::setWildCardOwned(5);
        Json::Value block;
        block["user_item_list"] = json(list);
        EXPECT_TRUE(UserUtils::setWildCardInfo(block));
        EXPECT_EQ(UserUtils::getWildCardOwned(), owned) << list;
    }
}

TEST_F(PlayerState, SecretRoomsAreUnlockedOnlyWhileTheServerSaysSo) {
    const auto unlockedAfter = [this](std::string_view getinfo) {
        const Json::Value block = json(getinfo);
        UserUtils::storeSecretRoomStates(block);
        relaunch();
        std::vector<int> ids{20, 30, 40};
        // Removes the ids that are not unlocked, so what is left is the unlocked ones in ascending
        // order.
        std::erase_if(ids, std::not_fn(UserUtils::isUnlockedSecretRoomId));
        return ids;
    };
    // Room 30 is reported as unlocked and still does not count, so the flag alone is not enough.
    EXPECT_THAT(unlockedAfter(R"({"user_room_status": [{"rid": 20, "unlocked": true}, {"rid": 30, "unlocked": true},
                                                       {"rid": 40, "unlocked": false}]})"),
                ElementsAre(20));
    // A reply without the list changes nothing. One with a list replaces the earlier state: 20 is
    // not mentioned in the next one and is locked again.
    EXPECT_THAT(unlockedAfter("{}"), ElementsAre(20));
    EXPECT_THAT(unlockedAfter(R"({"user_room_status": [{"rid": 40, "unlocked": true}]})"), ElementsAre(40));
    UserUtils::relockAllSecretRooms();
    EXPECT_THAT(unlockedAfter("{}"), IsEmpty());
}

TEST_F(PlayerState, AWorkerAppliesRepliesWhileTheScreensReadAndRewrite) {
    const Json::Value block = json(R"({"user_info": {"lvl": 5, "item": [{"eft": 1, "expiry": 9}]},
                                       "user_room_status": [{"rid": 20, "unlocked": true}]})");
    const auto applyBlock = [&block] {
        UserUtils::setUserInfo(block, false);
        UserUtils::storeSecretRoomStates(block);
    };
    // Applied once before the thread starts, so the reads below have correct values from the
    // beginning. The worker then writes the same values over and over, and any other value read
    // must come from a reply in the middle of being applied.
    applyBlock();
    // A jthread asks its thread to stop and joins it when destroyed, also when an ASSERT leaves
    // the test early. It is declared after the block and the lambda it uses, so it ends before
    // they do.
    const std::jthread worker([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            applyBlock();
            std::this_thread::yield();
        }
    });
    for (int version = 1; version <= 20; ++version) {
        ASSERT_TRUE(UpdateUtils::updateRoomVersion(20, version));
        ASSERT_EQ(DataUtils::getRoom(20).roomVersion, version);
        ASSERT_TRUE(UserUtils::isUnlockedSecretRoomId(20));
        ASSERT_EQ(UserUtils::getFreeCardExpiry(), 9) << "saw a reply half applied";
    }
}

TEST_F(PlayerState, GiftListsBelongToAnAccountAndClearAfterTwoDays) {
    logInToFacebook("1");
    UserUtils::updateGiftRequestTs(now);
    UserUtils::addSendGiftFbid("a");
    UserUtils::addSendGiftFbid("b");
    UserUtils::addSendReqFbid("c");
    logInToFacebook("2");
    EXPECT_THAT(UserUtils::getSendGiftFbIds(), IsEmpty());
    logInToFacebook("1");

    UserUtils::updateGiftRequestTs(now + day);
    EXPECT_THAT(UserUtils::getSendGiftFbIds(), ElementsAre("a", "b"));
    EXPECT_THAT(UserUtils::getSendReqFbIds(), ElementsAre("c"));
    // An hour short of two full days is enough to clear the lists, so calendar days are counted
    // and not elapsed seconds.
    UserUtils::updateGiftRequestTs(now + 2 * day - 3600);
    relaunch();
    EXPECT_THAT(UserUtils::getSendGiftFbIds(), IsEmpty());
    EXPECT_THAT(UserUtils::getSendReqFbIds(), IsEmpty());
}

TEST_F(PlayerState, EachTypeButTicketsIsGiftedOnceADay) {
    EXPECT_FALSE(UserUtils::canSendGift(ItemType::FriendshipTicket));
    logInToFacebook("1");
    UserUtils::setSendGiftDate(ItemType::Treasure);
    UserUtils::setSendGiftDate(ItemType::FriendshipTicket);
    // The limit follows the date too: 82799 seconds after the gift it is still refused, and one
    // second later a new day has begun. Other types are not held back, and tickets have no daily
    // limit, though they do need the Facebook login.
    engine::Clock::advance(day - 3601);
    EXPECT_FALSE(UserUtils::canSendGift(ItemType::Treasure));
    EXPECT_TRUE(UserUtils::canSendGift(ItemType::Coins));
    EXPECT_TRUE(UserUtils::canSendGift(ItemType::FriendshipTicket));
    engine::Clock::advance(1);
    EXPECT_TRUE(UserUtils::canSendGift(ItemType::Treasure));
}

TEST_F(PlayerState, LoginDaysAreCountedWhileTheyAreConsecutive) {
    // Before counting has been started a login leaves no trace, not even a timestamp.
    UserUtils::addLoginDate(day);
    EXPECT_EQ(UserUtils::getLastLoginTimestamp(), 0);
    UserUtils::setLoginCountStart(true);
    // The third time falls on the same date as the second and adds nothing. The login at 4 * day
    // skips 1970-01-04, so the list starts over with 1970-01-05 alone.
    for (const int time : {day, 2 * day, 2 * day + 5})
        UserUtils::addLoginDate(time);
    EXPECT_THAT(Keys::loginDates.get(), ElementsAre("1970-01-02", "1970-01-03"));
    UserUtils::addLoginDate(4 * day);
    EXPECT_THAT(Keys::loginDates.get(), ElementsAre("1970-01-05"));
    UserUtils::loginRateDone();
    // This date would continue the row, but after loginRateDone nothing is collected any more.
    UserUtils::addLoginDate(5 * day);
    EXPECT_THAT(Keys::loginDates.get(), IsEmpty());
}

TEST_F(PlayerState, DownloadedFilesAreKnownByRoomAndNameUntilForgotten) {
    // Only the last part of a path or URL goes into the key, behind the room: room 3 with
    // "room/3/a.png" gives "filedownload:3_a.png".
    UserUtils::setFileDownloadedFlag(3, "room/3/a.png");
    EXPECT_EQ(data.getString("filedownload:3_a.png"), "true");
    EXPECT_TRUE(UserUtils::getFileDownloadedFlag(3, "a.png"));
    EXPECT_FALSE(UserUtils::getFileDownloadedFlag(4, "a.png"));

    UserUtils::setFileDownloadedFlag(1, "http://host/data/patch.zip");
    // Near misses for the clearing: two keys without the colon and one with the whole prefix in
    // the middle. Only keys that begin with "filedownload:" may go.
    const std::vector<std::string> others{"filedownloads", "filedownload", "SendGift_55:filedownload:1_patch.zip"};
    for (const std::string& key : others)
        data.setString(key, "kept");
    UserUtils::setPlayerId(12);
    UserUtils::clearFileDownloadedFlags();
    relaunch();
    EXPECT_FALSE(UserUtils::getFileDownloadedFlag(3, "a.png"));
    EXPECT_FALSE(UserUtils::getFileDownloadedFlag(1, "patch.zip"));
    for (const std::string& key : others)
        EXPECT_EQ(data.getString(key), "kept") << key;
    EXPECT_EQ(UserUtils::getPlayerId(), 12);
}

TEST_F(PlayerState, ShopListsGoStaleOutsideTheirPeriods) {
    // The limit itself is still fresh: 10800 seconds pass and 10801 do not, with a whole day for
    // in-app purchases. An age of -5 is a timestamp in the future and counts as stale, and
    // PackageType{4} is stale even at age 0.
    const std::tuple<PackageType, int, bool> cases[] = {{PackageType::CurrencyShop, 10800, false},
                                                        {PackageType::CurrencyShop, 10801, true},
                                                        {PackageType::Treasure, 10800, false},
                                                        {PackageType::Treasure, -5, true},
                                                        {PackageType::InAppPurchase, day, false},
                                                        {PackageType::InAppPurchase, day + 1, true},
                                                        {PackageType{4}, 0, true}};
    for (const auto& [type, age, stale] : cases) {
        ShopPackageDataUtils::setLastUpdateTs(type, now - age);
        EXPECT_EQ(ShopPackageDataUtils::needRefreshCache(type), stale) << static_cast<int>(type) << " at " << age;
    }
}

TEST_F(PlayerState, AChangeOfPromotionMakesEveryShopListStale) {
    const PackageType types[] = {PackageType::InAppPurchase, PackageType::CurrencyShop, PackageType::Treasure};
    // The pairs run in order, each against the end time left by the one before. A repeated 100
    // changes nothing, while going back to 0 is a change like any other. The timestamps are
    // renewed before each step, so staleness can only come from the promotion.
    for (const auto& [end, stale] : {std::pair(0, false), {100, true}, {100, false}, {200, true}, {0, true}}) {
        for (const PackageType type : types)
            ShopPackageDataUtils::setLastUpdateTs(type, now);
        ShopPackageDataUtils::updatePromoEndTsLocal(end);
        EXPECT_EQ(std::ranges::count_if(types, ShopPackageDataUtils::needRefreshCache), stale ? 3 : 0) << end;
    }
}

TEST_F(PlayerState, CampaignsAreCachedByPlaceAndABrokenListIsDropped) {
    const RVECampaign campaign{1, "a", "b", "c", 2, 3, "d", 4, 5, 6.5, RVECampaign::StatusP, "e", 7, "f", "g", "h"};
    ShopPackageDataUtils::setCachedRVECampaignList(2, {campaign});
    EXPECT_THAT(ShopPackageDataUtils::getCachedRVECampaignList(2), ElementsAre(campaign));
    EXPECT_FALSE(ShopPackageDataUtils::needRefreshCacheForRVEPlaceId(2));
    EXPECT_TRUE(ShopPackageDataUtils::needRefreshCacheForRVEPlaceId(3));

    // Spelled out to reach the raw entry. An object in place of the list reads as empty, is
    // overwritten with "[]", and makes the place ask for a refresh.
    const std::string key = "shop_package_data_util__rvengine__place_id__2";
    data.setString(key, "{}");
    EXPECT_THAT(ShopPackageDataUtils::getCachedRVECampaignList(2), IsEmpty());
    EXPECT_EQ(data.getString(key), "[]");
    EXPECT_TRUE(ShopPackageDataUtils::needRefreshCacheForRVEPlaceId(2));
}

} // namespace
