/*
 * Tests the two database files, the game catalogue and the player's own data, through deployment,
 * damage, a full disk, SQL patches and ordinary reading and writing. Most tests build on the
 * catalogue fixture, which supplies the stored catalogue and its folder, and add gift requests
 * through receive(). A recurring rule is that a write takes effect as a whole or not at all, and
 * that readers answer with defaults when a file is missing or broken.
 */
#include "Services/PlayerState/UserUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/services/CatalogueFixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace testing;
using Database::DBDataType;
using Database::DBType;

namespace {

class Databases : public CatalogueFixture {
protected:
    static void receive(const std::string& requestId, int itemId, FB_APPREQUEST_TYPE type,
                        const std::string& owner = "me") {
        // Each request gets a second of its own, so the order by time is never a tie and creation
        // times can be counted from the number of calls.
        engine::Clock::advance(1);
        EXPECT_EQ(DataUtils::insertFBGiftNotification({owner, requestId, 5, "55", "O'Neil", itemId, type}), 1);
    }
    static std::vector<std::string> requestIds(const std::string& owner = "me") {
        return each(DataUtils::getFBGiftNotifications(owner), &FBGiftNotification::fbReqId);
    }

    DBHelper& db = *DBHelper::getInstance();
};

TEST_F(Databases, DeploymentReplacesTheCatalogueAndKeepsThePlayersRequests) {
    const test::JavaHost java(installation.folder.path());
    receive("kept", 100, FB_APPREQUEST_TYPE::Gift);
    // Reading the rooms first puts them in memory, so the empty list below also shows that
    // deployment drops what was cached.
    ASSERT_THAT(DataUtils::getAllRooms(), Not(IsEmpty()));

    ASSERT_TRUE(DataUtils::initDB());
    ASSERT_TRUE(DataUtils::initUserDB());
    EXPECT_THAT(DataUtils::getAllRooms(), IsEmpty());
    const DataVersion version = UpdateUtils::getDataVersion();
    EXPECT_EQ(std::tie(version.dataVer, version.itemVer, version.medVer), std::tuple(0, 0, 0));
    EXPECT_THAT(requestIds(), ElementsAre("kept"));

    std::filesystem::remove(DBHelper::path(DBType::User));
    // Reading from a missing file must not create it, as SQLite does by default when it opens a
    // path.
    EXPECT_THAT(requestIds(), IsEmpty());
    EXPECT_EQ(DataUtils::deleteFBGiftNotification("kept"), -1);
    ASSERT_FALSE(installation.folder.has("assets/bingo_user.db")) << "an empty file would pass for a deployed one";
    ASSERT_TRUE(DataUtils::initUserDB());
    receive("new", 100, FB_APPREQUEST_TYPE::Gift);
}

TEST_F(Databases, ALegacyFileBecomesTheUserDatabaseWithoutItsCatalogue) {
    receive("old", 100, FB_APPREQUEST_TYPE::Gift);
    const std::string legacy = installation.folder / "assets/bingo.db";
    // Builds the older layout, one file with both the catalogue and the requests. The user
    // database is then removed, so the legacy file is the only place that still has "old".
    std::filesystem::copy_file(DBHelper::path(DBType::Game), legacy);
    Database::Connection(legacy).execute(
        fmt::format("ATTACH '{}' AS u; CREATE TABLE fb_gift_notification AS SELECT * FROM u.fb_gift_notification",
                    DBHelper::path(DBType::User)));
    std::filesystem::remove(DBHelper::path(DBType::User));

    ASSERT_TRUE(DataUtils::initUserDB());
    EXPECT_FALSE(std::filesystem::exists(legacy));
    // The schema holds nothing but the request table, so the catalogue tables of the copied file
    // were dropped on the way.
    EXPECT_THAT(DBHelper::openUserDB().column<std::string>("SELECT name FROM sqlite_schema"),
                ElementsAre("fb_gift_notification"));
    EXPECT_THAT(requestIds(), ElementsAre("old"));
}

TEST_F(Databases, ReadersGiveDefaultsForABrokenFile) {
    // 4096 letters do not begin with the SQLite header, so the file exists and opens but every
    // query on it fails.
    installation.folder.write("assets/bingo_game.db", std::string(4096, 'x'));
    // -1 tells an unreadable version from the 0 of a freshly deployed catalogue.
    EXPECT_EQ(UpdateUtils::getDataVersion().dataVer, -1);
    EXPECT_THAT(db.getAllRooms(), IsEmpty());
    EXPECT_EQ(DataUtils::getItem(100).iid, 0);
    EXPECT_TRUE(DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo());
    EXPECT_FALSE(storeData(2));
}

/// While it lives, no file grows beyond the given size: a write fails part of the way, as on a full disk.
class FullDisk final {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default the signal for exceeding the limit ends the process. Once it is ignored,
        // write reports an error instead, which is what the storage code has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // limit again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }
    // A second owner would put the old limit back while the first still counts on the low one.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
};

TEST_F(Databases, AFullDiskLeavesWhatWasStored) {
    const auto savedCoins = [] {
        // A new store reads the file from disk, whereas the shared one would answer with the value
        // in memory.
        return engine::KeyValueStore(engine::FileUtils::writableFolder()).getInt("CoinCount");
    };
    UserUtils::setCoinCount(5);
    // With a name of 40,000 letters the saved document exceeds even the largest limit below,
    // 30,000 bytes, so each save in the loop fails.
    UserUtils::setPlayerName(std::string(40'000, 'n'));
    for (const rlim_t room : {0, 2'000, 30'000}) {
        const FullDisk full(room);
        EXPECT_FALSE(storeData(2));
        UserUtils::setCoinCount(6);
    }
    EXPECT_EQ(db.getDataVersion().dataVer, 1);
    EXPECT_EQ(DataUtils::getAllRooms().size(), 3U);
    EXPECT_EQ(savedCoins(), 5);

    EXPECT_TRUE(storeData(2));
    // Setting the level saves the whole document, including the 6 coins that could not be written
    // before.
    UserUtils::setLevel(1);
    EXPECT_EQ(savedCoins(), 6) << "the next save makes up for it";
}

TEST_F(Databases, APatchSkipsItsFailingLines) {
    const std::string patch = installation.folder.write(
        "patch.sql", "UPDATE version SET srv_ver = 4;\r\n\nNONSENSE\nUPDATE version SET i18n_ver = 5");
    // A false flag, an unknown data type and a missing file each give 0 and run nothing, hence
    // srvVer is still 0 afterwards.
    EXPECT_EQ(db.initData(DBDataType::SqlScript, false, patch), 0);
    EXPECT_EQ(db.initData(DBDataType{4}, true, patch), 0);
    EXPECT_EQ(db.initData(DBDataType::SqlScript, true, patch + ".missing"), 0);
    EXPECT_EQ(db.getDataVersion().srvVer, 0);

    // The result is 1 although a line was skipped: one bad statement does not undo the others.
    EXPECT_EQ(db.initData(DBDataType::SqlScript, true, patch), 1);
    EXPECT_EQ(db.getDataVersion().srvVer, 4);
    EXPECT_EQ(db.getDataVersion().i18nVer, 5);
    EXPECT_TRUE(log.contains("skipped line 3"));
}

TEST_F(Databases, StoreProductsAreReplacedAsAWhole) {
    const std::vector<Reward> contents{{ItemType::Coins, 100, 2}};
    const std::vector<Prereq> conditions{{PrereqType::Ticket, 77, 3}};
    std::vector<AppStoreItem> products{
        {3, "combo'", ItemType::ComboPackage, "$2", 10, 11, "box", "Combo", "new", contents, conditions, true, false},
        {2, "wild", ItemType::Wildcard, "", 0, 0, "", "", "", contents, {}},
        {1, "coins", ItemType::Coins, "$1", 0, 0, "", "", "", {}, {}},
    };
    EXPECT_TRUE(DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo()) << "there are none";
    ASSERT_EQ(DataUtils::insertOrUpdateAppStoreItem(products), 1);
    EXPECT_TRUE(DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo());
    products[1].price = "$3";
    ASSERT_EQ(DataUtils::insertOrUpdateAppStoreItem(products), 1);
    EXPECT_FALSE(DataUtils::hasOneOrMoreAppStoreItemWithoutPriceInfo());

    // An empty list is turned down with 0 and does not clear the table; the three products are
    // still there afterwards.
    EXPECT_EQ(DataUtils::insertOrUpdateAppStoreItem({}), 0);
    // The combo is the product with a condition, so the refusal comes when part of the update is
    // already written. The reads that follow must find the former products complete.
    execute("CREATE TRIGGER refuse BEFORE INSERT ON app_store_shop_item_prereq BEGIN SELECT RAISE(FAIL, 'no'); END");
    EXPECT_THROW(DataUtils::insertOrUpdateAppStoreItem(products), Database::Error);

    EXPECT_THAT(each(DataUtils::getAppStoreItems(), &AppStoreItem::iid), ElementsAre(3, 2, 1));
    EXPECT_THAT(each(DataUtils::getAppStoreItems(ItemType::Coins), &AppStoreItem::iid), ElementsAre(1));
    // SpecialOffers gathers the combo package and the wildcard. Only the combo has its contents
    // read back.
    EXPECT_THAT(each(DataUtils::getAppStoreItems(ItemType::SpecialOffers), &AppStoreItem::comboEntries),
                ElementsAre(contents, IsEmpty()));
    const AppStoreItem combo = DataUtils::getAppStoreItem("combo'");
    EXPECT_EQ(
        std::tie(combo.price, combo.oriAmount, combo.amount, combo.unit, combo.name, combo.tag, combo.lock, combo.shop),
        std::tuple("$2", 10, 11, "box", "Combo", "new", true, false));
    EXPECT_EQ(combo.prereqs, conditions);
    // Pasted into the query, this id would match every row. As a bound value it matches none.
    EXPECT_EQ(DataUtils::getAppStoreItem("' OR '1'='1").iid, 0);
}

TEST_F(Databases, FriendshipTicketsAreListedApartFromOtherRequests) {
    // The user database is attached by its path.
    Settings::current().dataFolder = installation.folder / "O'Brien";
    // The link leads to the same folder, so the same files are found under a path whose apostrophe
    // has to survive in the ATTACH statement.
    std::filesystem::create_directory_symlink(installation.folder.path(), Settings::current().dataFolder);

    receive("gift", 100, FB_APPREQUEST_TYPE::Gift);
    receive("ticket 1", 77, FB_APPREQUEST_TYPE::Gift);
    receive("asks for a ticket", 77, FB_APPREQUEST_TYPE::Ask);
    receive("ticket 2", 77, FB_APPREQUEST_TYPE::Gift);
    receive("unknown item", 999, FB_APPREQUEST_TYPE::Gift);
    receive("another's", 77, FB_APPREQUEST_TYPE::Gift, "you");
    receive("gift", 100, FB_APPREQUEST_TYPE::Gift);
    // Newest first. Repeating the id "gift" leaves one entry with the later time, which moves it
    // to the front. Gifts of ticket item 77 are left out, but asking for one is an ordinary
    // request, and item 999 is listed although the catalogue does not know it.
    EXPECT_THAT(requestIds(), ElementsAre("gift", "unknown item", "asks for a ticket"));

    const FBGiftNotification ticket = DataUtils::getLatestFBFriendshipTicketNotification("me");
    // "ticket 2" was the fourth call of receive, each of which moves the clock by one second,
    // hence now + 4.
    EXPECT_EQ(std::tie(ticket.fbReqId, ticket.fromPid, ticket.fromFbId, ticket.fromFbName, ticket.createTime),
              std::tuple("ticket 2", 5, "55", "O'Neil", now + 4));
    EXPECT_EQ(DataUtils::deleteFBGiftNotification("ticket 2"), 1);
    EXPECT_EQ(DataUtils::getLatestFBFriendshipTicketNotification("me").fbReqId, "ticket 1");
}

TEST_F(Databases, FriendsAreKeptForEachPlayer) {
    for (const FBFriend& entry : {FBFriend{"me", "1", "Ann"}, FBFriend{"you", "2", "Bo"}, FBFriend{"me", "3", "Cy"}})
        EXPECT_EQ(db.insertFBFriend(entry), 1);
    EXPECT_THAT(each(db.getFBFriends("me"), &FBFriend::friendName), ElementsAre("Cy", "Ann"));
    EXPECT_EQ(db.getFBFriend("me", "1").friendName, "Ann");
    // Friend 2 belongs to "you", so for "me" the answer is an empty record.
    EXPECT_EQ(db.getFBFriend("me", "2").friendName, "");
}

TEST_F(Databases, APackIsCompleteWithEveryFileThatItsListCanMean) {
    const std::string folder = installation.folder / "files/room/20";
    installation.folder.write("files/room/20/a.png", "x");
    // The file outside really exists, so a list naming it tells whether the entry is skipped or
    // merely looked up.
    const std::string outside = installation.folder.write("files/room/outside.png", "x");
    EXPECT_FALSE(DataUtils::checkFilesExistsFromList(folder, folder + "/file_list.txt"));
    // Entries that lead outside, are empty or are not text are skipped and do not make a pack
    // incomplete; a missing b.png does. A list without names is complete, but one that is cut
    // short or empty cannot be read and counts as incomplete.
    const std::pair<std::string, bool> cases[] = {
        {R"({"file_list": ["a.png"]})", true},
        {"{}", true},
        {R"({"file_list": ["a.png", "b.png"]})", false},
        {R"({"file_list": ["../outside.png", "a.png", "", ".", {"a.png": 1}, 7, null]})", true},
        {R"({"file_list": [")" + outside + R"(", "a.png"]})", true},
        {R"({"file_list": ["../outside.png", "b.png"]})", false},
        {R"({"file_list": ["a.p)", false},
        {"", false},
    };
    for (const auto& [text, complete] : cases)
        EXPECT_EQ(DataUtils::checkFilesExistsFromList(folder, installation.folder.write("list.txt", text)), complete)
            << text;
    EXPECT_TRUE(log.contains("skipped the bad entry ../outside.png"));
}

TEST_F(Databases, SceneFilesAreReadOnce) {
    const std::string file = installation.folder.write("scene.ccbi", "first");
    EXPECT_TRUE(DataUtils::isFileExists(file));
    EXPECT_EQ(DataUtils::getCCBData(file), "first");
    // An emptied file no longer counts as existing, yet the bytes read before are still served
    // from memory.
    installation.folder.write("scene.ccbi", "");
    EXPECT_FALSE(DataUtils::isFileExists(file));
    EXPECT_EQ(DataUtils::getCCBData(file), "first");
}

TEST(DataTexts, CutsAndDates) {
    EXPECT_EQ(DataUtils::substringUTF8("0123456789", 10, ".."), "0123456789");
    EXPECT_EQ(DataUtils::substringUTF8("0123456789", 4, ".."), "0123..");
    // The limit counts bytes. In UTF-8 the ë takes the third and fourth, so a cut at 3 would split
    // it and moves back to "Zo".
    EXPECT_EQ(DataUtils::substringUTF8("Zoë Lee", 3, ".."), "Zo..");
    // 86399 is the last second of the first day. 1393635600 is one o'clock in the morning UTC on
    // the first of March, when it is still February in zones further west, so a date in local time
    // would differ there.
    EXPECT_EQ(DataUtils::getUTCDateWithTimeIntervalSince1970(86399), "1970-01-01");
    EXPECT_EQ(DataUtils::getUTCDateWithTimeIntervalSince1970(1393635600), "2014-03-01");
}

} // namespace
