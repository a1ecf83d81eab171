// The services, the host's pretend store and Facebook, and the local server share no code. Here they meet.

#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "Services/Downloads/RoomDownloader.h"
#include "Services/PlayerState/Keys.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Settings.h"
#include "server/Server.h"
#include "tests/services/ClientFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int Meadow = 154000;
constexpr int JungleRuins = 152000;

// Gives each test its own server, with its data in the test's own folder, and fills the client's
// database from it before the test body runs. Nobody is logged in yet, so a test that needs a
// player calls logIn first.
class LocalServer : public test::ClientFixture {
protected:
    LocalServer() {
        server::Options options;
        options.dataFolder = folder / "server";
        Settings::current().gameServer = local.emplace(options).url();

        ApiRequest request;
        for (const char* list : {"lvl_list", "room_list", "collection_list", "trophy_list", "achievement_list",
                                 "shop_item_list", "item_list"})
            request.getInfo(list, Json::nullValue);
        const ApiResponse lists = ServerAPIUtils::post(request);
        // Googletest's fatal assertions can't be used in a constructor, so a refused list is only
        // recorded as a failure here and the test body still runs.
        EXPECT_TRUE(UpdateUtils::updateGameData(lists.data_ver, lists.info("lvl_list"), lists.info("room_list"),
                                                lists.info("collection_list"), lists.info("trophy_list"),
                                                lists.info("achievement_list")));
        EXPECT_TRUE(UpdateUtils::updateGameItem(lists.item_ver, lists.info("shop_item_list"), lists.info("item_list")));
        // Comes after both updates, so that the room list is built from the catalogue they have
        // just stored.
        DataUtils::initRoomList();
    }

    // Stores the token and the player's block from the reply, so UserUtils answers for that player
    // afterwards. A failed ASSERT leaves only this helper: the calling test goes on without a
    // player.
    static void logIn(ApiRequest request = ApiRequest("user", "login")) {
        const ApiResponse response = ServerAPIUtils::post(request.param("udid", "phone").getUserInfo());
        ASSERT_TRUE(response.succeeded()) << response.err_msg;
        UserUtils::setPlayerToken(response["token"].asString());
        UserUtils::setUserInfo(response.getinfo);
    }

    // Filled in the constructor once the options are complete. Members of a derived class are
    // destroyed before inherited ones, so the server goes before the folder that holds its data.
    std::optional<server::Server> local;
};

TEST_F(LocalServer, TheCatalogueReadsBackFromTheGamesDatabase) {
    logIn();
    const Room meadow = DataUtils::getRoom(Meadow);
    EXPECT_TRUE(meadow.unlocked);
    EXPECT_EQ(meadow.chips.at(4), 8);
    EXPECT_EQ(meadow.tchips.at(8), 16);
    // ElementsAre fixes the order and the number of the factors, while Contains below looks for
    // one cost among any others.
    EXPECT_THAT(meadow.chipFactors, ElementsAre(ChipFactor{0, 10}, ChipFactor{3, 7}, ChipFactor{8, 5}));
    EXPECT_THAT(meadow.autoDaubCosts, Contains(AutoDaubCost{CardMode::Treasure, 4, 7, ItemType{5}, 15}));
    EXPECT_THAT(DataUtils::getCollectionItems(meadow.cid), SizeIs(meadow.itemIds.size()));
    EXPECT_FALSE(DataUtils::getRoom(JungleRuins).unlocked);
    EXPECT_EQ(DataUtils::getLevel(2).unlockedRooms.at(0).rid, 151000);
    EXPECT_THAT(DataUtils::getAllSecretRoomIds(), ElementsAre(DataUtils::getRoomIdByTicketItemId(170001)));
    EXPECT_EQ(DataUtils::getRoomIdByAvatarId(144001), Meadow);
    EXPECT_FALSE(DataUtils::getItem(144001).unlocked);
    EXPECT_TRUE(DataUtils::getItem(144000).unlocked);
    EXPECT_EQ(DataUtils::getItem(134001).price, 1500);
    EXPECT_TRUE(DataUtils::getItem(160401).allowGift);
    EXPECT_EQ(DataUtils::getNextAchievement(1, 1).desc, "Call 25 bingos");
}

TEST_F(LocalServer, ItsPacksUnpackWhereTheGameLooksForThem) {
    const ApiResponse list = ServerAPIUtils::post(ApiRequest().getInfo("res_med_item_list", jsonObject({{"frm", 0}})));
    const JsonReader file = list.info("res_med_item_list")["file_list"].at(0);
    ApiRequest request;
    request.download.fileUrl = packUrlForContentScale(file["url"].asString());
    request.download.sqlFile = folder / ("files/" + file["sql_path"].asString());
    // Of the downloads started in this test only this one reports to heard, so the single "done 1"
    // below also rules out a call of the error callback.
    ServerAPIUtils::downloadFile(request, caller->membership, note("done"), note("error"), {});
    DataUtils::roomImageCheck();
    RoomDownloader::sharedDownloader()->addRoomToDownload(local->url() + "/data/respack/itemres/room/151001_v2.zip");
    AdResourceDownloader::sharedDownloader()->updateWithMediaVersion(list.med_ver);
    settle();

    EXPECT_THAT(heard, ElementsAre("done 1"));
    // The list built in the constructor is older than the downloads, so it is built again before
    // the patterns are read.
    DataUtils::initRoomList();
    EXPECT_THAT(DataUtils::getRoom(JungleRuins).patternIds, Contains(62));
    EXPECT_TRUE(folder.has("files/pattern/win_patterns.txt"));
    EXPECT_TRUE(folder.has("files/ads_media/version.txt"));
    // The version in a pack's name becomes a folder: 151001_v2.zip ends up in files/room/151001/2.
    // Each folder is checked against the file_list.txt inside it.
    for (const std::string room : {"152000", "152001", "151001/2"}) {
        const std::string art = folder / ("files/room/" + room);
        EXPECT_TRUE(DataUtils::checkFilesExistsFromList(art, art + "/file_list.txt")) << room;
    }
}

TEST_F(LocalServer, ItCreditsWhatThePretendStoreSells) {
    logIn();
    // The opening balance is the server's choice, so the test compares with what was there before
    // the purchase.
    const int coins = UserUtils::getCoinCount();
    CommonIAPHelper& store = *CommonIAPHelper::getSingleton();
    store.updateListWithDelegate(nullptr);
    settle();
    EXPECT_FALSE(DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo());
    EXPECT_THAT(DataUtils::getAppStoreItem("com.merrowdale.bingo.combo1").comboEntries, SizeIs(3));

    // Buying takes two rounds. The first settle brings up the store's dialog, which must be open
    // before it can be answered; the second lets the server verify the receipt and the coins
    // arrive.
    store.buyProduct("com.merrowdale.bingo.coins1");
    settle();
    java.answer("Buy");
    settle();
    EXPECT_EQ(UserUtils::getCoinCount(), coins + 2000);
}

TEST_F(LocalServer, ItAcceptsThePretendFacebooksLoginAndGifts) {
    FBSessionDelegate session;
    FBGraphAPIDelegate graph;
    FBUtils::connect(&session);
    settle();
    java.answer("Log In", std::nullopt, "Zoë & Co");
    settle();
    FBUtils::requestFBUserData(&graph);
    settle();
    // The id, token and name come out of Keys, so the Facebook calls above must have settled
    // before this request is put together.
    logIn(ApiRequest("user", "login")
              .param("fbid", Keys::fbId.get())
              .param("fbtoken", Keys::fbAccessToken.get())
              .param("fbname", Keys::fbUsername.get()));
    // logIn stored this name from the server's reply, so the accent and the ampersand have
    // survived the way there and back.
    EXPECT_EQ(UserUtils::getPlayerName(), "Zoë & Co");

    FBUtils::getAppRequests(&graph);
    settle();
    const auto requests = DataUtils::getFBGiftNotifications(Keys::fbId.get());
    // With an empty list the loop below would pass without claiming a single gift.
    EXPECT_FALSE(requests.empty());
    for (const FBGiftNotification& gift : requests) {
        const ApiResponse claim = ServerAPIUtils::post(playerRequest("item", "claim_gift")
                                                           .param("fb_req_id", gift.fbReqId)
                                                           .param("from_pid", gift.fromPid)
                                                           .param("iid", gift.itemId));
        EXPECT_TRUE(claim.succeeded()) << gift.itemId << ": " << claim.err_msg;
    }
}

} // namespace
