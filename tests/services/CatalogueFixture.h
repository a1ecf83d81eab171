/*
 * Prepares a client installation whose database already holds a small catalogue, for tests that
 * read or update it. The constructor sets a virtual clock and then stores the JSON in lists as
 * version 1, game data first and items second. A test can change lists and store it again under
 * another version, or alter the tables directly with SQL.
 */
#pragma once

#include "Services/Database/Connection.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "engine/core/Clock.h"
#include "tests/services/Installation.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

/// An installation that holds a small catalogue, in which every field has a value of its own.
class CatalogueFixture : public testing::Test {
protected:
    static constexpr int day = 86400;
    // One hour after midnight UTC on day 20000, so a test can step to either side of the day's
    // start.
    static constexpr int now = 20000 * day + 3600;

    CatalogueFixture() {
        engine::Clock::useVirtualTime(now);
        EXPECT_TRUE(storeData(1));
        EXPECT_TRUE(storeItems(1));
    }

    static Json::Value json(std::string_view text) { return JsonReader::parse(text).value(); }
    static void execute(const std::string& sql) { DBHelper::openDB().execute(sql); }

    // Collects one field of each record, in the order of the records. Base is deduced separately
    // because a pointer to an inherited member has the type of the base class; with Record in both
    // places such a call would not compile.
    template <class Record, class Base, class Field>
    static std::vector<Field> each(const std::vector<Record>& records, Field Base::*field) {
        std::vector<Field> values;
        for (const Record& record : records)
            values.push_back(record.*field);
        return values;
    }

    // Returns whether the update succeeded. The lists are taken from the member at the time of the
    // call, so edits made before it are what gets stored.
    bool storeData(int version) {
        const JsonReader info(lists);
        return UpdateUtils::updateGameData(version, info["lvl_list"], info["room_list"], info["collection_list"],
                                           info["trophy_list"], info["achievement_list"]);
    }
    bool storeItems(int version) {
        return UpdateUtils::updateGameItem(version, lists["shop_item_list"], lists["item_list"]);
    }

    // Declared before installation, so it is already in place while the installation is set up and
    // is destroyed after it.
    test::LogCapture log;
    test::Installation installation;
    // The entries refer to one another: level 5 unlocks room 20 and item 700, and collection 7 of
    // that room gives item 800. Some are awkward on purpose of the reader's rules: rooms and shop
    // items have an order that differs from their position, a name holds apostrophes that SQL must
    // quote, keys such as "abc" and "x" are no numbers, and an empty array stands where other
    // entries have an object. Auto daub costs appear both as a list and as a single object. Fields
    // left out or null exercise the defaults.
    Json::Value lists = json(R"({
        "lvl_list": [
            {"lvl": 1, "exp": 0, "reward": [], "unlock": []},
            {"lvl": 5, "exp": 900, "reward": {"coin": 50, "chip": 7}, "unlock": {"room": [20], "item": [700]}}],
        "room_list": [
            {"rid": 20, "name": "O'Hara's", "type": 3, "order": 2, "desc": "Cosy", "pattern_desc": "Lines", "interval": 4,
             "more_ball_cost": 6, "more_ball_cost_type": 5, "dynamic": true, "power_charge_daub_needed": 7,
             "power_charge_cooldown": 1.5, "first_ball_delay": 2.5, "end_sec": 8, "fd_iap": "key.room",
             "payout": {"exp_factor_normal": 11, "exp_factor_th": 12, "coin_factor": 13, "t_chip_factor": 14,
                        "key_factor": 15,
                        "chip_bingo_list": [{"start": 4, "chip_factor": 1}, {"start": 1, "chip_factor": 9}]},
             "pattern": [9, 2], "status": [3], "item": [601, 600], "prereq": {"lvl": 5},
             "fd_prereq": {"ticket": {"77": 2, "abc": 1, "78": "x"}},
             "chip": {"1": 2, "4": 8, "x": 1, "0": 1, "2": null}, "t_chip": {"2": 3},
             "cost_auto_daub": {"1": {"2": [{"type": 2, "amt": 50}]}, "2": {"8": {"type": 5, "amt": 3}}},
             "discount_auto_daub": {"2": 10}},
            {"rid": 30, "name": "First", "order": 1, "prereq": [], "fd_prereq": [], "chip": [], "cost_auto_daub": []},
            {"rid": 40, "name": "Vault", "order": 3, "prereq": {"collection": [7]}, "fd_prereq": {"lvl": 1}}],
        "collection_list": [{"cid": 7, "rid": 20, "reward": [{"type": 8, "iid": 800, "amt": 1}]}],
        "trophy_list": [{"tid": 1, "name": "Cup"}],
        "achievement_list": [
            {"aid": 1, "type": 4, "level": 1, "name": "One", "desc": "Win", "target": 10, "start_ts": 5, "end_ts": 6,
             "reward": [{"type": 1, "iid": 2, "amt": 3}]},
            {"aid": 2, "type": 4, "level": 2}, {"aid": 3, "type": 9, "level": 1}],
        "item_list": [
            {"iid": 100, "name": "Purse", "type": 1}, {"iid": 101, "type": 1, "allow_gift": true}, {"iid": 102, "type": 1},
            {"iid": 600, "name": "Shell", "type": 6, "room_id": 20, "room_status": 3, "in_chest": true},
            {"iid": 601, "type": 6, "room_id": 20, "in_th_mode": true},
            {"iid": 700, "name": "Star", "type": 7, "prereq": {"lvl": 5}}, {"iid": 800, "type": 8, "room_id": 20},
            {"iid": 77, "type": 14}],
        "shop_item_list": [
            {"item_type": 1, "banner": "coins.png", "item_list": [
                {"iid": 100, "order": 2, "price_type": 5, "price": 3, "ori_price": 4, "ori_amount": 90, "amount": 99,
                 "tag": "sale", "unit": "coins", "shop": true},
                {"iid": 101, "order": 1, "tag": null}]},
            {"item_type": 6, "banner": null, "item_list": [{"iid": 600, "price": 500, "shop": true}]}]})");
};
