/*
 * Stores a catalogue of rooms, items, levels, collections and achievements in the game database
 * and checks what the DataUtils readers give back. The tests share `lists`, the JSON form of the
 * catalogue: a test edits a list, passes a version number to storeData or storeItems, and reads
 * again. Where an update has to fail, a malformed list or a trigger stands in its way, and dump()
 * shows whether any table kept part of it. SQL run through execute goes past the services, to set
 * up a state or to show that a cache answers.
 */
#include "tests/services/CatalogueFixture.h"

#include "Services/Database/CatalogueWriter.h"
#include "Services/PlayerState/UserUtils.h"

using namespace testing;

namespace {

using Catalogue = CatalogueFixture;

/// Every row of every table.
std::string dump() {
    // A connection of its own sees only what has been committed, so the text holds nothing of a
    // transaction still open on another connection.
    Database::Connection db = DBHelper::openDB();
    std::string text;
    for (const auto& table : db.column<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        for (const auto& column : db.column<std::string>("SELECT name FROM pragma_table_info(?)", table))
            text +=
                fmt::format("{}.{}: {}\n", table, column,
                            fmt::join(db.column<std::string>(fmt::format("SELECT [{}] FROM {}", column, table)), ","));
    }
    return text;
}

TEST_F(Catalogue, RoomsReadBackWhole) {
    // The apostrophe in the name would end an SQL string early if a writer pasted the text into
    // its statement.
    const Room room = DataUtils::getRoom(20);
    EXPECT_EQ(std::tie(room.name, room.roomDesc, room.patternDesc, room.iapProductId),
              std::tuple("O'Hara's", "Cosy", "Lines", "key.room"));
    // Apart from 7, which stands for both powerChargeDaubNeeded and cid, the numbers differ, so
    // two columns swapped between writer and reader would show up here.
    EXPECT_THAT((std::array{room.type, room.displayOrder, room.intervalType, room.moreBallCost,
                            room.powerChargeDaubNeeded, room.endSec, room.cid, room.expFactorNormal, room.expFactorTh,
                            room.coinFactor, room.tChipFactor, room.keyFactor}),
                ElementsAre(3, 2, 4, 6, 7, 8, 7, 11, 12, 13, 14, 15));
    EXPECT_EQ(room.moreBallCostType, ItemType::Tokens);
    EXPECT_EQ(room.powerChargeCooldown, 1.5F);
    EXPECT_EQ(room.firstBallDelay, 2.0F);
    EXPECT_THAT(room.chipFactors, ElementsAre(ChipFactor{1, 9}, ChipFactor{4, 1}));
    // ElementsAre compares in order. With 9 before 2 here and 601 before 600 below, a reader that
    // sorted these lists by value would fail.
    EXPECT_THAT(room.patternIds, ElementsAre(9, 2));
    EXPECT_THAT(room.statuses, ElementsAre(3));
    EXPECT_THAT(room.itemIds, ElementsAre(601, 600));
    EXPECT_THAT(room.prereqs, ElementsAre(Prereq{PrereqType::Level, 5, 0}));
    EXPECT_THAT(room.unlocks, ElementsAre(Prereq{PrereqType::Ticket, 77, 2}));
    EXPECT_THAT(room.chips, ElementsAre(Pair(1, 2), Pair(4, 8)));
    EXPECT_THAT(room.tchips, ElementsAre(Pair(2, 3)));
    EXPECT_THAT(room.autoDaubCosts, ElementsAre(AutoDaubCost{CardMode::Normal, 2, 50, ItemType::Chips, 10},
                                                AutoDaubCost{CardMode::Treasure, 8, 3, ItemType::Tokens, 0}));

    // The rooms do not come in the order of their ids: room 20, whose displayOrder is 2, stands
    // between 30 and 40.
    EXPECT_THAT(each(DataUtils::getAllRooms(), &Room::rid), ElementsAre(30, 20, 40));
    // An unknown id gives a default Room instead of an exception, so callers recognise it by rid
    // 0.
    EXPECT_EQ(DataUtils::getRoom(99).rid, 0);
    EXPECT_EQ(DataUtils::getRoomNameByRoomId(30), "First");
    EXPECT_THAT(DataUtils::getAllSecretRoomIds(), ElementsAre(20, 40));
    EXPECT_TRUE(DataUtils::isSecretRoom(20));
    EXPECT_FALSE(DataUtils::isSecretRoom(30));
    // 77 is the item in the Ticket condition among the unlocks of room 20. The lookup goes from
    // that item back to the room, and 0 means that no room asks for it.
    EXPECT_EQ(DataUtils::getRoomIdByTicketItemId(77), 20);
    EXPECT_EQ(DataUtils::getRoomIdByTicketItemId(1), 0) << "a level condition is no ticket";
}

// All four ids are marked dynamic in the list. 151000 and 151013 lose the mark while their outer
// neighbours 150999 and 151014 keep it, which pins both ends of the range, each of them inclusive.
TEST_F(Catalogue, PackagedRoomsAreNeverDynamicAndARepeatedRoomIsIgnored) {
    lists["room_list"] = json(R"([{"rid": 150999, "dynamic": true, "pattern": [1]}, {"rid": 151000, "dynamic": true},
        {"rid": 151013, "dynamic": true}, {"rid": 151014, "dynamic": true}, {"rid": 150999, "pattern": [2]}])");
    ASSERT_TRUE(storeData(2));
    EXPECT_THAT(DataUtils::getDRoomIds(), ElementsAre(150999, 151014));
    // The second entry for 150999 has pattern 2 and no dynamic flag. The room still has pattern 1
    // and is still listed as dynamic, so the first entry wins as a whole and nothing is merged.
    EXPECT_THAT(DataUtils::getRoom(150999).patternIds, ElementsAre(1));
}

TEST_F(Catalogue, ItemsCarryTheirShopEntries) {
    const Item purse = DataUtils::getItem(100);
    EXPECT_EQ(std::tie(purse.name, purse.tag, purse.unit, purse.priceType, purse.shop),
              std::tuple("Purse", "sale", "coins", ItemType::Tokens, true));
    EXPECT_THAT((std::array{purse.price, purse.oriPrice, purse.oriAmount, purse.amount}), ElementsAre(3, 4, 90, 99));
    const Item shell = DataUtils::getItem(600);
    EXPECT_EQ(std::tie(shell.roomId, shell.roomStatus, shell.inChest, shell.inThMode, shell.isDynamic),
              std::tuple(20, 3, true, false, true));
    // The star has no shop entry: the item reads back all the same, with shop false and price 0,
    // not as an unknown one.
    const Item star = DataUtils::getItem(700);
    EXPECT_EQ(std::tie(star.shop, star.price, star.image), std::tuple(false, 0, "common/dauber.png"));
    // Ids without an item give the default, recognised by iid 0. It must not count as unlocked,
    // nor carry an image path that a screen would try to load.
    for (const int unknown : {999, -1}) {
        const Item item = DataUtils::getItem(unknown);
        EXPECT_EQ(std::tie(item.iid, item.unlocked, item.image), std::tuple(0, false, ""));
    }

    EXPECT_THAT(each(DataUtils::getItemsByType(ItemType::Coins), &Item::iid), ElementsAre(102, 101, 100));
    // Item 102 is a coin item as well, but the reader for shop and gifts leaves it out.
    EXPECT_THAT(each(DataUtils::getItemsByTypeForShopAndGift(ItemType::Coins), &Item::iid), ElementsAre(101, 100));
    EXPECT_EQ(DataUtils::getShopBannerPath(ItemType::Coins), "coins.png");
    EXPECT_EQ(DataUtils::getShopBannerPath(ItemType::Treasure), "");
}

TEST_F(Catalogue, LevelsCollectionsAndAchievementsReadBackWhole) {
    const Level level = DataUtils::getLevel(5);
    EXPECT_EQ(std::tie(level.exp, level.coin, level.chip), std::tuple(900, 50, 7));
    // A level carries whole rooms and items for what it unlocks, not just their ids, so the names
    // can be read from it directly.
    EXPECT_EQ(level.unlockedRooms.at(0).room.name, "O'Hara's");
    EXPECT_EQ(level.unlockedItems.at(0).item.name, "Star");

    const Collection collection = DataUtils::getCollection(7);
    EXPECT_EQ(std::tie(collection.rid, collection.roomName, collection.treasureCount), std::tuple(20, "O'Hara's", 2));
    EXPECT_THAT(collection.rewards, ElementsAre(Reward{ItemType::Frame, 800, 1}));
    EXPECT_THAT(each(DataUtils::getCollectionItems(7), &Item::iid), ElementsAre(600, 601));
    EXPECT_EQ(DataUtils::getCollectionIdByRoomId(20), 7);
    EXPECT_EQ(DataUtils::getRoomIdByAvatarId(800), 20);

    const Achievement one = DataUtils::getAchievement(1);
    EXPECT_EQ(std::tie(one.name, one.desc, one.target, one.startTs, one.endTs), std::tuple("One", "Win", 10, 5, 6));
    EXPECT_THAT(one.rewards, ElementsAre(Reward{ItemType::Coins, 2, 3}));
    // With 1 as the second argument the next achievement is 2; with 2 there is none left, which is
    // told by aid 0.
    EXPECT_EQ(DataUtils::getNextAchievement(4, 1).aid, 2);
    EXPECT_EQ(DataUtils::getNextAchievement(4, 2).aid, 0);
    EXPECT_THAT(each(DataUtils::getUserAchievements({3, 1}), &Achievement::topLevel), ElementsAre(2, 1));
    // An empty argument does not mean an empty result: three achievements come back.
    EXPECT_THAT(DataUtils::getUserAchievements({}), SizeIs(3));
}

TEST_F(Catalogue, ConditionsParseInAFixedOrder) {
    // The expected order is neither that of this text nor the alphabetical one in which JsonCpp
    // lists members, so getPrereqs has to ask for the kinds one by one. An array gives one
    // condition for each element, and null gives none.
    const Json::Value conditions = json(R"({"refer_count": 9, "trophy": [8], "collection": [3, 4], "lvl": 5,
                                            "bingo_count": 2, "coin_earned": null})");
    EXPECT_THAT(UpdateUtils::getPrereqs(conditions),
                ElementsAre(Prereq{PrereqType::Level, 5}, Prereq{PrereqType::Collection, 3},
                            Prereq{PrereqType::Collection, 4}, Prereq{PrereqType::Trophy, 8},
                            Prereq{PrereqType::BingoCount, 2}, Prereq{PrereqType::ReferCount, 9}));
}

TEST_F(Catalogue, UnlockedFlagsFollowThePlayer) {
    // Room 20 asks for level 5, so one level short of it only the first room, 30, is open.
    UserUtils::setLevel(4);
    EXPECT_THAT(each(DataUtils::getAllRooms(), &Room::unlocked), ElementsAre(true, false, false));
    EXPECT_FALSE(DataUtils::getItem(700).unlocked);
    UserUtils::setLevel(5);
    // The flags are read again after the player's state changes, so they cannot be frozen into
    // rooms that were cached at level 4.
    Keys::completedCollections.set({7});
    EXPECT_THAT(each(DataUtils::getAllRooms(), &Room::unlocked), ElementsAre(true, true, true));
    EXPECT_TRUE(DataUtils::getItem(700).unlocked);
    // The player is at level 5, so the first condition holds. The false comes from BingoCount,
    // which is not taken as met even with a target of 0.
    EXPECT_FALSE(DataUtils::isUnlocked({{PrereqType::Level, 1}, {PrereqType::BingoCount, 0}}));
}

TEST_F(Catalogue, TheRoomCacheSeesEveryWriteOfRooms) {
    // This read fills the cache. Without it the next read would go to the database and find the
    // name written behind its back.
    ASSERT_EQ(DataUtils::getRoom(30).name, "First");
    execute("UPDATE room SET name = 'Behind its back'");
    EXPECT_EQ(DataUtils::getRoom(30).name, "First");

    // Index 1 is room 30. From here on, each of the three ways to write rooms has to drop the
    // cached ones: a data update, a new room version and an SQL patch.
    lists["room_list"][1]["name"] = "Rewritten";
    ASSERT_TRUE(storeData(2));
    EXPECT_EQ(DataUtils::getRoom(30).name, "Rewritten");
    ASSERT_TRUE(UpdateUtils::updateRoomVersion(30, 3));
    EXPECT_THAT(each(DataUtils::getAllRooms(), &Room::roomVersion), ElementsAre(3, 0, 0));
    const std::string patch = installation.folder.write("patch.sql", "UPDATE room SET name = 'Patched'");
    DBHelper::getInstance()->initData(Database::DBDataType::SqlScript, true, patch);
    EXPECT_EQ(DataUtils::getRoom(30).name, "Patched");
}

TEST_F(Catalogue, UpdatesByTypeTouchOnlyTheirTypes) {
    const Json::Value items = json(R"([{"iid": 103, "type": 1}, {"iid": 602, "type": 6}])");
    // 603 has a shop entry but no item, and the coin entry has no banner; both matter below.
    const Json::Value shop = json(R"([{"item_type": 1, "item_list": [{"iid": 103, "price": 1}]},
        {"item_type": 6, "banner": "new.png", "item_list": [{"iid": 602, "price": 2}, {"iid": 603}]}])");

    ASSERT_TRUE(UpdateUtils::updateGameItemByType(ItemType::Treasure, shop, items));
    // The same update must work twice. A shop row for 603 may survive the first run, as no item
    // leads to it, and must not collide with the one written now.
    ASSERT_TRUE(UpdateUtils::updateGameItemByType(ItemType::Treasure, shop, items)) << "603 is left over";
    EXPECT_THAT(each(DataUtils::getItemsByType(ItemType::Treasure), &Item::price), ElementsAre(2));
    // Both lists also held coin item 103, which an update for Treasure has to pass over: the three
    // old coin items and their prices remain.
    EXPECT_THAT(each(DataUtils::getItemsByType(ItemType::Coins), &Item::price), ElementsAre(0, 0, 3));
    EXPECT_EQ(DataUtils::getShopBannerPath(ItemType::Coins), "coins.png");

    // Here the types named in the shop list decide, 1 and 6, and both are replaced. Coins come
    // without a banner, so the old path is cleared, while star 700, of a type not named, keeps its
    // condition.
    ASSERT_TRUE(UpdateUtils::updateGameItemForShop(shop, items));
    EXPECT_THAT(each(DataUtils::getItemsByType(ItemType::Coins), &Item::iid), ElementsAre(103));
    EXPECT_EQ(DataUtils::getShopBannerPath(ItemType::Coins), "");
    EXPECT_EQ(DataUtils::getShopBannerPath(ItemType::Treasure), "new.png");
    EXPECT_THAT(DataUtils::getItem(700).prereqs, SizeIs(1));
    // Updates by type leave the stored item version as it was.
    EXPECT_EQ(UpdateUtils::getDataVersion().itemVer, 1);
}

TEST_F(Catalogue, AMalformedListChangesNothing) {
    const std::string before = dump();
    // Each case breaks one list at one depth: a wrong type for the list itself, for an entry or
    // for a member inside an entry. 4000000000 is a number, but beyond the 2147483647 that a
    // 32-bit int can hold.
    const std::pair<const char*, const char*> cases[] = {
        {"lvl_list", "[null]"},
        {"lvl_list", R"([{"unlock": {"room": 5}}])"},
        {"room_list", R"("none")"},
        {"room_list", R"([{"rid": "abc"}])"},
        {"room_list", R"([{"rid": 4000000000}])"},
        {"room_list", R"([{"rid": 1, "name": {"a": 1}}])"},
        {"room_list", R"([{"rid": 1, "prereq": [1]}])"},
        {"room_list", R"([{"rid": 1, "chip": {"1": "free"}}])"},
        {"collection_list", R"([{"reward": [7]}])"},
        {"trophy_list", "[[]]"},
        {"achievement_list", R"([{"target": []}])"},
        {"item_list", R"([{"in_chest": "yes"}])"},
        {"shop_item_list", R"([{"item_list": [{"price": "1"}]}])"},
    };
    for (const auto& [name, text] : cases) {
        // The sound list goes back after each case. Otherwise the next update would fail because
        // of the previous list and prove nothing about its own.
        const Json::Value sound = std::exchange(lists[name], json(text));
        // item_list and shop_item_list are written by storeItems, the others by storeData.
        EXPECT_FALSE(std::string_view(name).ends_with("item_list") ? storeItems(2) : storeData(2)) << text;
        lists[name] = sound;
    }
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(log.contains("Error in updateGameItem: Error in parseJsonShopItems"));

    // A missing list is not a malformed one: the update goes through and stores its version.
    lists.removeMember("trophy_list");
    EXPECT_TRUE(storeData(2));
    EXPECT_EQ(UpdateUtils::getDataVersion().dataVer, 2);
}

TEST_F(Catalogue, AFailureAtAnyTableChangesNothing) {
    const std::string before = dump();
    // The update has to differ from what is stored. If it wrote the same values, a table left half
    // updated would look untouched in the dump.
    lists["lvl_list"][0]["exp"] = 1;
    lists["shop_item_list"][0]["banner"] = "changed.png";
    // The tables left out are not written by either update, so a trigger on them would refuse
    // nothing.
    const auto tables =
        DBHelper::openDB().column<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT IN "
                                               "('trophy', 'fb_friend') AND name NOT LIKE 'app_store%'");
    // The count makes a new table fail the test until it is clear which update writes it.
    ASSERT_THAT(tables, SizeIs(22));
    for (const std::string& table : tables) {
        // RAISE(FAIL) stops the statement but undoes neither earlier rows nor the transaction, so
        // the rollback has to come from the update itself. The version row is updated in place,
        // whereas the other tables receive inserts.
        execute(fmt::format("CREATE TRIGGER refuse BEFORE {} ON {} BEGIN SELECT RAISE(FAIL, 'no'); END",
                            table == "version" ? "UPDATE" : "INSERT", table));
        EXPECT_FALSE(table.starts_with("item") || table.starts_with("shop") ? storeItems(2) : storeData(2)) << table;
        execute("DROP TRIGGER refuse");
        // ASSERT, because after one leak the comparison would fail for every later table too.
        ASSERT_EQ(dump(), before) << table;
    }
}

TEST_F(Catalogue, ACommitThatFailsIsAFailedUpdate) {
    {
        // The unfinished read transaction holds a shared lock. A writer can still prepare its
        // change but cannot commit it, so the failure comes at the very last step. The lock goes
        // with the connection at the end of the block.
        Database::Connection reader = DBHelper::openDB();
        reader.execute("BEGIN; SELECT * FROM room");
        EXPECT_FALSE(UpdateUtils::updateMedVersion(9));
    }
    EXPECT_EQ(UpdateUtils::getDataVersion().medVer, 0);
    EXPECT_TRUE(UpdateUtils::updateMedVersion(9));
    EXPECT_EQ(UpdateUtils::getDataVersion().medVer, 9);
}

TEST_F(Catalogue, TrophiesAreReplacedOnlyByTheirOwnWriter) {
    const auto trophies = [] {
        // SELECT * gives the columns in table order, and the tuple must name the fields in that
        // same order.
        return DBHelper::openDB().records<Trophy>("SELECT * FROM trophy ORDER BY trophy_id", [](Trophy& trophy) {
            return std::tie(trophy.tid, trophy.type, trophy.subType, trophy.name, trophy.desc, trophy.defaultDesc);
        });
    };
    EXPECT_THAT(trophies(), IsEmpty()) << "the catalogue update does not store them";

    Database::Connection db = DBHelper::openDB();
    Database::writeTrophies(db, {{1, 2, 3, "Cup", "Won", "Win"}, {4, 0, 0, "", "", ""}});
    // Ids 1 and 4 disappear, so a write replaces the whole table. The rows are given as 6, 5 and
    // read back sorted by id, which puts trophy 6 at index 1.
    Database::writeTrophies(db, {{6, 7, 8, "O'Brien's", "Ten", "Any"}, {5, 1, 1, "Cup", "", ""}});
    EXPECT_THAT(each(trophies(), &Trophy::tid), ElementsAre(5, 6));
    const Trophy trophy = trophies().at(1);
    EXPECT_EQ(std::tie(trophy.type, trophy.subType, trophy.name, trophy.desc, trophy.defaultDesc),
              std::tuple(7, 8, "O'Brien's", "Ten", "Any"));

    execute("CREATE TRIGGER refuse BEFORE INSERT ON trophy BEGIN SELECT RAISE(FAIL, 'no'); END");
    EXPECT_THAT(
        [&] {
            Database::writeTrophies(db, {{9, 0, 0, "", "", ""}});
        },
        ThrowsMessage<Database::Error>(StrEq("Error _updateGameDataTrophies")));
}

TEST_F(Catalogue, ErrorsNameTheStepThatFailed) {
    // The one default Room is there so that the trigger on room has an insert to refuse.
    const auto update = [] { DBHelper::getInstance()->updateGameData(2, {}, {Room()}, {}, {}, {}); };
    const auto says = [](const char* text) { return ThrowsMessage<Database::Error>(StrEq(text)); };
    execute("CREATE TRIGGER refuse BEFORE INSERT ON room BEGIN SELECT RAISE(FAIL, 'no'); END");
    EXPECT_THAT(update, says("Error in updateGameData - Error _updateGameDataRooms"));
    // The damage piles up, and each new fault strikes earlier than the last. The trigger on room
    // is still in place, yet the levels are reported, so they are written before the rooms; with
    // the file gone, opening fails before either.
    execute("DROP TABLE lvl");
    EXPECT_THAT(update, says("Error in updateGameData - Error in _updateGameDataLevels"));
    std::filesystem::remove(DBHelper::path(Database::DBType::Game));
    EXPECT_THAT(update, says("Error in updateGameData - Cannot open database"));
}

} // namespace
