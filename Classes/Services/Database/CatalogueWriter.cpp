/*
 * Replaces the catalogue tables with the data of an update. The catalogue writers delete old rows
 * first, then insert each record followed by its child rows; the version writers change a single
 * column. All statements run through a Step, which logs the database's message and throws an Error
 * that carries the step's name. No transaction is opened here, so a throw ends a writer partway,
 * and a caller that wants all or nothing has to wrap the calls in one.
 */
#include "Services/Database/CatalogueWriter.h"

#include "Services/Database/Connection.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Database {
namespace {

// The art of these rooms is packaged with the app, whatever the server says.
constexpr int firstPackagedRoom = 151000;
// Both ends belong to the range, which makes fourteen rooms: 151013 is packaged, 151014 is not.
constexpr int lastPackagedRoom = 151013;

/// Runs the statements of one step of an update, and gives their failures the step's name.
class Step final {
public:
    /// The two kinds word a row that was refused differently.
    enum Kind { Records, Children };

    // Deliberately usable without naming the type: calls such as those in writeRoomLists pass {db,
    // "name"} where a Step is expected, which an explicit constructor would forbid.
    Step(Connection& db, const char* name, Kind kind = Children) : _db(db), _name(name), _kind(kind) {}

    template <class... Values>
    void clear(std::string_view sql, const Values&... values) const {
        // A failed clearing is worded as "Error in" even for a Records step, hence the temporary
        // step of the other kind.
        Step(_db, _name, Children).run(sql, values...);
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(std::string_view sql, const Values&... values) const {
        // The wording depends on how far the statement got. For a Records step named
        // "_updateGameDataLevels", SQL that cannot be prepared gives "Error in
        // _updateGameDataLevels", and a refused row gives "Error _updateGameDataLevels". A
        // Children step says "Error in" both times.
        const char* opening = "Error in ";
        try {
            Statement& statement = _db.prepare(sql);
            if (_kind == Records)
                opening = "Error ";
            return statement.run(values...);
        } catch (const Error& error) {
            // The database's own message goes to the log only; the Error thrown next holds just
            // the opening and the step's name.
            engine::log("DBHelper - %s: %s", _name, error.what());
            throw Error(opening + std::string(_name));
        }
    }

private:
    // Borrowed, so the connection must outlive the step.
    Connection& _db;
    // The pointer is kept, not the text. A literal is fine; a name built at run time has to stay
    // alive as long as the step.
    const char* _name;
    Kind _kind;
};

// The owner's id is bound first and the value second, so the SQL must list its columns in that
// order. The three helpers that follow also put the owner first. An empty list writes nothing.
void writeValues(const Step& step, std::string_view sql, int owner, const std::vector<int>& values) {
    for (const int value : values)
        step.run(sql, owner, value);
}

// A map holds each card count once, so an owner gets one row per count, in ascending order.
void writePrices(const Step& step, std::string_view sql, int owner, const std::map<int, int>& prices) {
    for (const auto& [cards, price] : prices)
        step.run(sql, owner, cards, price);
}

void writePrereqs(const Step& step, std::string_view sql, int owner, const std::vector<Prereq>& prereqs) {
    for (const Prereq& prereq : prereqs)
        step.run(sql, owner, prereq.type, prereq.value, prereq.quantity);
}

void writeRewards(const Step& step, std::string_view sql, int owner, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards)
        step.run(sql, owner, reward.type, reward.iid, reward.amt);
}

// Only inserts; writeRooms has emptied these tables beforehand. Each list has its own step name,
// so an error tells which list was refused.
void writeRoomLists(Connection& db, const Room& room) {
    writeValues({db, "_updateGameDataRoomItems"}, "INSERT INTO room_item (rid, iid) VALUES (?,?)", room.rid,
                room.itemIds);
    writeValues({db, "_updateGameDataRoomPatterns"}, "INSERT INTO room_pattern (rid, pattern_id) VALUES (?,?)",
                room.rid, room.patternIds);
    writeValues({db, "_updateGameDataRoomStatuses"}, "INSERT INTO room_status (rid, status) VALUES (?,?)", room.rid,
                room.statuses);
    writePrereqs({db, "_updateGameDataRoomPrereqs"},
                 "INSERT INTO room_prereq (rid, prereq_type, value, quantity) VALUES (?,?,?,?)", room.rid,
                 room.prereqs);
    writePrereqs({db, "_updateGameDataRoomUnlocks"},
                 "INSERT INTO room_unlock (rid, prereq_type, value, quantity) VALUES (?,?,?,?)", room.rid,
                 room.unlocks);
    writePrices({db, "_updateGameDataRoomChips"}, "INSERT INTO room_chip (rid, card, chip) VALUES (?,?,?)", room.rid,
                room.chips);
    writePrices({db, "_updateGameDataRoomTeasureChips"}, "INSERT INTO room_tchip (rid, card, tchip) VALUES (?,?,?)",
                room.rid, room.tchips);

    const Step offers(db, "_updateGameDataRoomAutoDaub");
    for (const AutoDaubCost& offer : room.autoDaubCosts)
        offers.run("INSERT INTO room_auto_daub (rid, mode, card, cost, cost_type, cost_discount) VALUES (?,?,?,?,?,?)",
                   room.rid, offer.mode, offer.card, offer.cost, offer.costType, offer.costDiscount);
    const Step factors(db, "_updateGameDataRoomChipFactor");
    for (const ChipFactor& factor : room.chipFactors)
        factors.run("INSERT INTO room_chip_factor (rid, start, chip_factor) VALUES (?,?,?)", room.rid, factor.start,
                    factor.chipFactor);
}

// An empty list of types means all of them, not none.
bool selects(std::span<const ItemType> types, ItemType type) {
    return types.empty() || std::ranges::find(types, type) != types.end();
}

// Clears and rewrites the shop entries and banners of the chosen types. It relies on the item
// table still holding the old items.
void writeShopEntries(Connection& db, std::span<const ItemType> types, const std::vector<UpdateShopItem>& shop) {
    const Step old(db, "_updateGameShopItems");
    if (types.empty()) {
        old.clear("DELETE FROM shop_item");
        old.clear("DELETE FROM shop_item_banner");
    }
    for (const ItemType type : types) {
        // The type of a shop entry is looked up through its item, so an entry whose item is gone
        // would not be found and would stay.
        old.clear("DELETE FROM shop_item WHERE iid IN (SELECT iid FROM item WHERE item_type = ?)", type);
        old.clear("DELETE FROM shop_item_banner WHERE item_type = ?", type);
    }

    const Step banners(db, "_updateGameItemShopItemsByType", Step::Records);
    const Step entries(db, "_updateGameItemShopItemItems", Step::Records);
    for (const UpdateShopItem& group : shop) {
        // The old rows of an unselected type were not deleted, so its new ones must not be
        // inserted beside them.
        if (!selects(types, group.itemType))
            continue;
        // A group without a banner gets no banner row at all, rather than an empty one.
        if (!group.banner.empty())
            banners.run("INSERT INTO shop_item_banner (item_type, banner) VALUES (?,?)", group.itemType, group.banner);
        for (const Item& item : group.items)
            entries.run("INSERT INTO shop_item (iid, display_order, price_type, ori_price, price, ori_amount, amount, "
                        "tag, unit, shop) VALUES (?,?,?,?,?,?,?,?,?,?)",
                        item.iid, item.displayOrder, item.priceType, item.oriPrice, item.price, item.oriAmount,
                        item.amount, item.tag, item.unit, item.shop);
    }
}

} // namespace

// Replaces all levels and what they unlock.
void writeLevels(Connection& db, const std::vector<Level>& levels) {
    const Step step(db, "_updateGameDataLevels", Step::Records);
    const Step rooms(db, "_updateGameDataLevelUnlockRooms");
    const Step items(db, "_updateGameDataLevelUnlockItems");
    step.clear("DELETE FROM lvl");
    step.clear("DELETE FROM lvl_unlock_room");
    step.clear("DELETE FROM lvl_unlock_item");
    for (const Level& level : levels) {
        step.run("INSERT INTO lvl (lvl, coin, chip, exp) VALUES (?,?,?,?)", level.lvl, level.coin, level.chip,
                 level.exp);
        // Only the id is stored from the unlocked room, and likewise for items below; readLevels
        // looks up the full records by id.
        for (const UnlockedRoom& room : level.unlockedRooms)
            rooms.run("INSERT INTO lvl_unlock_room (lvl, room_id) VALUES (?,?)", level.lvl, room.rid);
        for (const UnlockedItem& item : level.unlockedItems)
            items.run("INSERT INTO lvl_unlock_item (lvl, item_id) VALUES (?,?)", level.lvl, item.iid);
    }
}

// Replaces every room with its lists. The insert leaves out room_version, and the versions held by
// the old rows go with them, so writeRoomVersion has to be called after this, not before.
void writeRooms(Connection& db, const std::vector<Room>& rooms) {
    const Step step(db, "_updateGameDataRooms", Step::Records);
    // Table names cannot be bound as parameters, so they are joined into the SQL; they come from
    // this fixed list only.
    for (const std::string table : {"room", "room_pattern", "room_status", "room_item", "room_prereq", "room_unlock",
                                    "room_chip", "room_auto_daub", "room_chip_factor", "room_tchip"})
        step.clear("DELETE FROM " + table);
    for (const Room& room : rooms) {
        // A packaged room is stored with isDynamic false, even if the update says true.
        const bool packaged = room.rid >= firstPackagedRoom && room.rid <= lastPackagedRoom;
        // A room whose rid is already in the table is skipped without an error and counts as 0
        // rows, so the first of two duplicates wins. The cast stores first_ball_delay as a whole
        // number: 2.7 would become 2.
        const int inserted = step.run(
            "INSERT OR IGNORE INTO room (rid, display_order, name, pattern_desc, exp_factor_normal, exp_factor_th, "
            "coin_factor, t_chip_factor, key_factor, interval_type, more_ball_cost, type, iap_product_id, room_desc, "
            "isDynamic, tor_type, power_charge_daub_needed, power_charge_cooldown, more_ball_cost_type, "
            "first_ball_delay, end_sec) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?, CAST(? AS INTEGER), ?)",
            room.rid, room.displayOrder, room.name, room.patternDesc, room.expFactorNormal, room.expFactorTh,
            room.coinFactor, room.tChipFactor, room.keyFactor, room.intervalType, room.moreBallCost, room.type,
            room.iapProductId, room.roomDesc, room.isDynamic && !packaged, room.torType, room.powerChargeDaubNeeded,
            room.powerChargeCooldown, room.moreBallCostType, room.firstBallDelay, room.endSec);
        // Without this check, a skipped duplicate would add its lists to those of the room that
        // was kept.
        if (inserted > 0)
            writeRoomLists(db, room);
    }
}

// The room's name and the treasure count are not stored, since readCollections works them out from
// the room and item tables.
void writeCollections(Connection& db, const std::vector<Collection>& collections) {
    const Step step(db, "_updateGameDataCollections", Step::Records);
    step.clear("DELETE FROM collection");
    step.clear("DELETE FROM collection_reward");
    for (const Collection& collection : collections) {
        step.run("INSERT INTO collection (rid, cid) VALUES (?,?)", collection.rid, collection.cid);
        writeRewards({db, "_updateGameDataCollectionRewards"},
                     "INSERT INTO collection_reward (cid, item_type, item_id, amount) VALUES (?,?,?,?)", collection.cid,
                     collection.rewards);
    }
}

// The topLevel member is not stored; readAchievements computes it from the rows written here.
void writeAchievements(Connection& db, const std::vector<Achievement>& achievements) {
    const Step step(db, "_updateGameDataAchievements", Step::Records);
    step.clear("DELETE FROM achievement");
    step.clear("DELETE FROM achievement_reward");
    for (const Achievement& entry : achievements) {
        step.run(
            "INSERT INTO achievement (aid, type, level, name, desc, target, start_ts, end_ts) VALUES (?,?,?,?,?,?,?,?)",
            entry.aid, entry.type, entry.level, entry.name, entry.desc, entry.target, entry.startTs, entry.endTs);
        writeRewards({db, "_updateGameDataAchievementRewards"},
                     "INSERT INTO achievement_reward (aid, item_type, item_id, amount) VALUES (?,?,?,?)", entry.aid,
                     entry.rewards);
    }
}

// Trophies have no child rows, so a single table is cleared and filled. An empty list just leaves
// it empty.
void writeTrophies(Connection& db, const std::vector<Trophy>& trophies) {
    const Step step(db, "_updateGameDataTrophies", Step::Records);
    step.clear("DELETE FROM trophy");
    for (const Trophy& trophy : trophies)
        step.run("INSERT INTO trophy (trophy_id, type, subtype, name, desc, default_desc) VALUES (?,?,?,?,?,?)",
                 trophy.tid, trophy.type, trophy.subType, trophy.name, trophy.desc, trophy.defaultDesc);
}

void writeStoreProducts(Connection& db, const std::vector<AppStoreItem>& products) {
    for (const std::string table : {"app_store_shop_item_prereq", "app_store_shop_item_combo_package_entry"}) {
        // Held in a local because the step keeps only a pointer to it; the temporary step is gone
        // before this string is.
        const std::string name = "insertOrUpdateAppStoreItem : delete from " + table;
        Step(db, name.c_str()).clear("DELETE FROM " + table);
    }
    const Step step(db, "insertOrUpdateAppStoreItem", Step::Records);
    step.clear("DELETE FROM app_store_shop_item");
    // Unlike rooms and items, products are inserted without OR IGNORE, so a row that breaks a
    // constraint throws and ends the update.
    for (const AppStoreItem& product : products) {
        step.run("INSERT INTO app_store_shop_item (iid, pid, item_type, price, ori_amount, amount, unit, name, tag, "
                 "lock, shop) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                 product.iid, product.pid, product.itemType, product.price, product.oriAmount, product.amount,
                 product.unit, product.name, product.tag, product.lock, product.shop);
        // The product's own step is passed on, so a refused child row is worded like a refused
        // product. Entries are written for any type of product, though readStoreProducts reads
        // them back only for combo packages.
        writeRewards(step,
                     "INSERT INTO app_store_shop_item_combo_package_entry (iid, entry_type, entry_iid, entry_amt) "
                     "VALUES (?,?,?,?)",
                     product.iid, product.comboEntries);
        writePrereqs(step,
                     "INSERT INTO app_store_shop_item_prereq (iid, prereq_type, value, quantity) VALUES (?,?,?,?)",
                     product.iid, product.prereqs);
    }
}

// Replaces the items of the chosen types together with their shop entries and prerequisites. Given
// one type, it leaves stored items of other types untouched and ignores new items and shop groups
// of other types. With no types, everything is replaced.
void writeItems(Connection& db, std::span<const ItemType> types, const std::vector<UpdateShopItem>& shop,
                const std::vector<Item>& items) {
    // First, because only the old items can tell the type of an old shop entry.
    writeShopEntries(db, types, shop);

    const Step step(db, "_updateGameItemItemsByTypeList", Step::Records);
    if (types.empty()) {
        step.clear("DELETE FROM item_prereq");
        step.clear("DELETE FROM item");
    }
    for (const ItemType type : types) {
        // The prerequisites go first, because the subquery needs the items to tell which rows
        // belong to the type.
        step.clear("DELETE FROM item_prereq WHERE iid IN (SELECT iid FROM item WHERE item_type = ?)", type);
        step.clear("DELETE FROM item WHERE item_type = ?", type);
    }

    const Step prereqs(db, "_updateGameDataItemPrereqs");
    for (const Item& item : items) {
        if (!selects(types, item.itemType))
            continue;
        const int inserted = step.run("INSERT OR IGNORE INTO item (iid, name, desc, item_type, in_chest, in_th_mode, "
                                      "room_id, room_status, allow_gift) VALUES (?,?,?,?,?,?,?,?,?)",
                                      item.iid, item.name, item.desc, item.itemType, item.inChest, item.inThMode,
                                      item.roomId, item.roomStatus, item.allowGift);
        // The iid was already there, either repeated in the update or held by an item of a type
        // that was not cleared. That item keeps its own prerequisites, and this one's are dropped.
        if (inserted == 0)
            continue;
        // The quantity is not written, and readItems gives 0 for it.
        for (const Prereq& prereq : item.prereqs)
            prereqs.run("INSERT INTO item_prereq (iid, prereq_type, value) VALUES (?,?,?)", item.iid, prereq.type,
                        prereq.value);
    }
}

// There is no WHERE, so each row of the version table is changed. If the table is empty nothing is
// stored, and no error is raised. The next two writers behave the same with their own columns.
void writeDataVersion(Connection& db, int version) {
    Step(db, "_updateVersionData", Step::Records).run("UPDATE version SET data_ver = ?", version);
}

void writeItemVersion(Connection& db, int version) {
    Step(db, "_updateVersionItem", Step::Records).run("UPDATE version SET item_ver = ?", version);
}

void writeMediaVersion(Connection& db, int version) {
    Step(db, "_updateVersionMed", Step::Records).run("UPDATE version SET med_ver = ?", version);
}

// An id that matches no room changes nothing and raises no error, as the row count is not checked.
void writeRoomVersion(Connection& db, int roomId, int version) {
    Step(db, "_updateRoomVersion", Step::Records)
        .run("UPDATE room SET room_version = ? WHERE rid = ?", version, roomId);
}

} // namespace Database
