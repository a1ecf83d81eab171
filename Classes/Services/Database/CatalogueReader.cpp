/*
 * Builds catalogue records, lists included, from the database. Each reader runs one main query
 * through select, then fills the lists of every record it got with further queries keyed by that
 * record's id. Levels go deeper: readLevels calls readRooms and readItems for whatever a level
 * unlocks. Columns are matched to members by position, so a query and its std::tie must be changed
 * together.
 */
#include "Services/Database/CatalogueReader.h"

#include "Services/Database/Connection.h"

#include <fmt/format.h>

namespace Database {
namespace {

/// The condition takes the place of the query's braces.
template <class Record, class Fields>
std::vector<Record> select(Connection& db, fmt::format_string<const std::string&> query, const Where& where,
                           const Fields& fields) {
    // Only the condition becomes part of the SQL text; the parameter is bound to its question mark
    // later. The default condition "1" gives WHERE 1, which matches every row, whereas an empty
    // one would be a syntax error.
    const std::string sql = fmt::format(query, where.condition);
    if (const auto* number = std::get_if<int>(&where.parameter))
        return db.records<Record>(sql, fields, *number);
    if (const auto* text = std::get_if<std::string>(&where.parameter))
        return db.records<Record>(sql, fields, *text);
    // The variant is empty here, so the condition should have no question mark.
    return db.records<Record>(sql, fields);
}

// The query must give type, value and quantity in that order, and have one question mark for the
// owner's id.
std::vector<Prereq> readPrereqs(Connection& db, std::string_view sql, int owner) {
    return db.records<Prereq>(
        sql, [](Prereq& p) { return std::tie(p.type, p.value, p.quantity); }, owner);
}

std::vector<Reward> readRewards(Connection& db, std::string_view sql, int owner) {
    return db.records<Reward>(
        sql, [](Reward& r) { return std::tie(r.type, r.iid, r.amt); }, owner);
}

std::map<int, int> readPrices(Connection& db, std::string_view sql, int owner) {
    using Row = std::pair<int, int>;
    std::map<int, int> prices;
    // If a card count occurs twice, the row read last wins: (1, 10) followed by (1, 20) leaves a
    // price of 20 for one card.
    for (const auto& [cards, price] : db.records<Row>(
             sql, [](Row& r) { return std::tie(r.first, r.second); }, owner))
        prices[cards] = price;
    return prices;
}

// Runs nine queries for each room, so the cost of readRooms grows with the number of rooms that
// match. The room's rid must already be filled in.
void readRoomLists(Connection& db, Room& room) {
    const int rid = room.rid;
    room.prereqs = readPrereqs(db, "SELECT prereq_type, value, quantity FROM room_prereq WHERE rid = ?", rid);
    room.unlocks = readPrereqs(db, "SELECT prereq_type, value, quantity FROM room_unlock WHERE rid = ?", rid);
    room.statuses = db.column<RoomStatus>("SELECT status FROM room_status WHERE rid = ?", rid);
    room.patternIds = db.column<int>("SELECT pattern_id FROM room_pattern WHERE rid = ?", rid);
    room.itemIds = db.column<int>("SELECT iid FROM room_item WHERE rid = ?", rid);
    room.chips = readPrices(db, "SELECT card, chip FROM room_chip WHERE rid = ?", rid);
    room.tchips = readPrices(db, "SELECT card, tchip FROM room_tchip WHERE rid = ?", rid);
    room.autoDaubCosts = db.records<AutoDaubCost>(
        "SELECT mode, card, cost, cost_type, cost_discount FROM room_auto_daub WHERE rid = ?",
        [](AutoDaubCost& c) { return std::tie(c.mode, c.card, c.cost, c.costType, c.costDiscount); }, rid);
    // Sorted so that the factors come out by ascending start; the other vectors here have no
    // promised order.
    room.chipFactors = db.records<ChipFactor>(
        "SELECT start, chip_factor FROM room_chip_factor WHERE rid = ? ORDER BY start",
        [](ChipFactor& f) { return std::tie(f.start, f.chipFactor); }, rid);
}

} // namespace

// The left join keeps rooms that have no collection; their cid is then NULL in the row. Because
// the join is made with USING, a condition can say plain rid without being ambiguous.
std::vector<Room> readRooms(Connection& db, const Where& where) {
    auto rooms = select<Room>(
        db,
        "SELECT rid, name, exp_factor_normal, exp_factor_th, coin_factor, t_chip_factor, key_factor, interval_type, "
        "more_ball_cost, pattern_desc, cid, display_order, type, iap_product_id, room_desc, isDynamic, tor_type, "
        "room_version, power_charge_daub_needed, power_charge_cooldown, more_ball_cost_type, first_ball_delay, end_sec "
        "FROM room LEFT JOIN collection USING (rid) WHERE {} ORDER BY display_order, rid",
        where, [](Room& r) {
            return std::tie(r.rid, r.name, r.expFactorNormal, r.expFactorTh, r.coinFactor, r.tChipFactor, r.keyFactor,
                            r.intervalType, r.moreBallCost, r.patternDesc, r.cid, r.displayOrder, r.type,
                            r.iapProductId, r.roomDesc, r.isDynamic, r.torType, r.roomVersion, r.powerChargeDaubNeeded,
                            r.powerChargeCooldown, r.moreBallCostType, r.firstBallDelay, r.endSec);
        });
    for (Room& room : rooms)
        readRoomLists(db, room);
    return rooms;
}

// Both joins are left joins, so an item that is not in the shop, or belongs to no known room, is
// still read. The columns name and display_order need their table's name, since more than one
// joined table has them. isDynamic is the room's flag, not the item's own.
std::vector<Item> readItems(Connection& db, const Where& where) {
    auto items = select<Item>(
        db,
        "SELECT iid, item.name, item_type, in_chest, in_th_mode, room_id, room_status, allow_gift, shop, price_type, "
        "price, ori_price, ori_amount, amount, shop_item.display_order, tag, unit, isDynamic "
        "FROM item LEFT JOIN shop_item USING (iid) LEFT JOIN room ON room.rid = item.room_id "
        "WHERE {} ORDER BY shop_item.display_order, iid",
        where, [](Item& i) {
            return std::tie(i.iid, i.name, i.itemType, i.inChest, i.inThMode, i.roomId, i.roomStatus, i.allowGift,
                            i.shop, i.priceType, i.price, i.oriPrice, i.oriAmount, i.amount, i.displayOrder, i.tag,
                            i.unit, i.isDynamic);
        });
    // The literal 0 fills the quantity member, because item_prereq rows are written without a
    // quantity.
    for (Item& item : items)
        item.prereqs = readPrereqs(db, "SELECT prereq_type, value, 0 FROM item_prereq WHERE iid = ?", item.iid);
    return items;
}

// The levels come in no promised order, as the query does not sort them.
std::vector<Level> readLevels(Connection& db, const Where& where) {
    auto levels = select<Level>(db, "SELECT lvl, coin, chip, exp FROM lvl WHERE {}", where,
                                [](Level& l) { return std::tie(l.lvl, l.coin, l.chip, l.exp); });
    for (Level& level : levels) {
        // The id is kept beside the record. If no room has that id, first supplies a fresh Room
        // and the id still tells which one was meant; items below work the same way.
        for (const int rid : db.column<int>("SELECT room_id FROM lvl_unlock_room WHERE lvl = ?", level.lvl))
            level.unlockedRooms.push_back({first(readRooms(db, {"rid = ?", rid})), rid});
        for (const int iid : db.column<int>("SELECT item_id FROM lvl_unlock_item WHERE lvl = ?", level.lvl))
            level.unlockedItems.push_back({first(readItems(db, {"iid = ?", iid})), iid});
    }
    return levels;
}

// This is an inner join, unlike the one in readRooms: a collection whose room is missing is left
// out, since its name is taken from the room.
std::vector<Collection> readCollections(Connection& db, const Where& where) {
    auto collections = select<Collection>(
        db, "SELECT cid, name, rid FROM collection JOIN room USING (rid) WHERE {} ORDER BY collection.rowid", where,
        [](Collection& c) { return std::tie(c.cid, c.roomName, c.rid); });
    for (Collection& collection : collections) {
        // A count gives one row even when nothing matches, so a room without treasures gets 0.
        collection.treasureCount = first(db.column<int>("SELECT count(*) FROM item WHERE room_id = ? AND item_type = ?",
                                                        collection.rid, ItemType::Treasure));
        collection.rewards =
            readRewards(db, "SELECT item_type, item_id, amount FROM collection_reward WHERE cid = ?", collection.cid);
    }
    return collections;
}

// The subquery finds the highest level among achievements of the same type: with levels 1, 2 and 3
// of one type, each of the three gets a topLevel of 3. It looks at the whole table, so the
// caller's condition does not lower the result. The alias family keeps the inner rows apart from
// the outer one.
std::vector<Achievement> readAchievements(Connection& db, const Where& where) {
    auto achievements = select<Achievement>(
        db,
        "SELECT aid, type, level, name, desc, target, start_ts, end_ts, "
        "(SELECT max(level) FROM achievement family WHERE family.type = achievement.type) "
        "FROM achievement WHERE {} ORDER BY aid",
        where, [](Achievement& a) {
            return std::tie(a.aid, a.type, a.level, a.name, a.desc, a.target, a.startTs, a.endTs, a.topLevel);
        });
    for (Achievement& achievement : achievements)
        achievement.rewards =
            readRewards(db, "SELECT item_type, item_id, amount FROM achievement_reward WHERE aid = ?", achievement.aid);
    return achievements;
}

std::vector<AppStoreItem> readStoreProducts(Connection& db, const Where& where) {
    auto products =
        select<AppStoreItem>(db,
                             "SELECT iid, pid, item_type, price, ori_amount, amount, unit, name, tag, lock, shop "
                             "FROM app_store_shop_item WHERE {} ORDER BY rowid",
                             where, [](AppStoreItem& p) {
                                 return std::tie(p.iid, p.pid, p.itemType, p.price, p.oriAmount, p.amount, p.unit,
                                                 p.name, p.tag, p.lock, p.shop);
                             });
    for (AppStoreItem& product : products) {
        // Only combo packages are asked for entries; other products keep an empty list and save a
        // query.
        if (product.itemType == ItemType::ComboPackage)
            product.comboEntries = readRewards(
                db,
                "SELECT entry_type, entry_iid, entry_amt FROM app_store_shop_item_combo_package_entry WHERE iid = ?",
                product.iid);
        product.prereqs = readPrereqs(
            db, "SELECT prereq_type, value, quantity FROM app_store_shop_item_prereq WHERE iid = ?", product.iid);
    }
    return products;
}

} // namespace Database
