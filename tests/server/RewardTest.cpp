/*
 * Checks what players are paid and when: store orders, daily bonuses, achievements, tournament
 * prizes, gifts, tickets and notices. The fixture logs ann in through Facebook and keeps a copy of
 * her fresh record, against which many gains are measured. Tests move the shared clock forward to
 * reach the next day or the end of a tournament, and some restart the server to see that its state
 * was stored. Claims are often repeated, since a second one must not pay again.
 */
#include "server/common/Crypto.h"
#include "tests/server/ServerFixture.h"

namespace test {
namespace {

const std::string Store = "com.merrowdale.bingo.";

class Rewards : public ServerFixture {
protected:
    // Builds a receipt as the purchase in compact JSON together with the base64 of its SHA-256
    // hash. The hash covers those exact bytes, so the signature of one purchase does not fit
    // another.
    [[nodiscard]] static Fields receipt(const std::string& order, const std::string& product,
                                        const std::string& payload = "payload") {
        const std::string purchase = server::compact(server::object(
            {{"orderId", order}, {"productId", Store + product}, {"purchaseState", 0}, {"developerPayload", payload}}));
        return {{"data", purchase}, {"sig", server::base64(server::sha256(purchase))}};
    }

    // Returns the server's verdict: 1 for credited, 0 for the wrong buyer, -1 for a receipt that
    // is not accepted and -2 for an order already credited. A reply without the field also reads
    // as 0.
    int verify(const Client& client, const Fields& fields) {
        return send(client, "gpayment/verify", fields)["vstatus"].asInt();
    }

    // The arguments are JSON members placed after the room's id, for instance a flag and a page.
    [[nodiscard]] Json::Value standings(const std::string& arguments) const {
        return info(ann, "tor_rank_list", fmt::format(R"({{"room_id":154010,{}}})", arguments));
    }

    const Client ann = loginWithFacebook("ann");
    // Members are initialised in the order they are declared, so this one has to stay below ann,
    // whose id it needs.
    const server::Player fresh = player(ann);
};

TEST_F(Rewards, AnOrderIsCreditedOnceAndOnlyToItsBuyer) {
    const std::string payload = ok(ann, "gpayment/gen_payload", {{"pid", Store + "coins1"}})["payload"].asString();
    const Fields order = receipt("1", "coins1", payload);
    // Asks for coins4 under the signature made for coins1, with the same order number and payload.
    Fields forged = receipt("1", "coins4", payload);
    forged["sig"] = order.at("sig");
    const Client bob = login("bob");

    EXPECT_EQ(verify(ann, forged), -1);
    EXPECT_EQ(verify(ann, receipt("1", "nothing")), -1);
    // The payload was issued to ann, so neither bob nor a client without a login can use the
    // order. Failed attempts must not use it up either, as ann is credited with it afterwards.
    EXPECT_EQ(verify(bob, order), 0);
    EXPECT_EQ(verify({}, order), 0);
    EXPECT_EQ(player(ann), fresh);

    EXPECT_EQ(verify(ann, order), 1);
    // The order number has to be remembered on disk, or the same receipt would pay again after a
    // restart.
    restart();
    EXPECT_EQ(verify(ann, order), -2);
    EXPECT_EQ(player(ann).coins, fresh.coins + 2000);
    EXPECT_EQ(player(ann).purchases, 1);
    EXPECT_EQ(player(bob).purchases, 0);
}

TEST_F(Rewards, EveryProductGivesWhatItsListingSays) {
    running->editPlayer([](server::Player& player) { player.level = 10; });
    // Pairs the type number of a product's content with the balance in "user_info" that it raises.
    const std::map<int, const char*> balances{{1, "coin"}, {2, "chip"}, {3, "key"}, {4, "power"}, {5, "t_chip"}};
    for (const bool promotion : {true, false}) {
        running->editConditions([&](server::Conditions& conditions) { conditions.promotion = promotion; });
        EXPECT_EQ(info({}, "iab_promo_list").size(), promotion ? 1U : 0U);
        // The promotion adds half to this product: 50 becomes 75.
        EXPECT_EQ(info(ann, "iab_product_list", R"({"type":2})")[0]["amount"], promotion ? 75 : 50);
        for (const Json::Value& product : info(ann, "iab_product_list")) {
            const std::string id = product["id"].asString().substr(Store.size());
            const Json::Value before = info(ann, "user_info");
            // The promotion flag becomes part of the order number, as in coins1true and
            // coins1false, because each order is credited only once and every product is bought
            // twice.
            ASSERT_EQ(verify(ann, receipt(fmt::format("{}{}", id, promotion), id)), 1) << id;
            // Starts with the product's own type and amount, to which the parts of a bundle are
            // added.
            std::map<int, int> promised{{product["type"].asInt(), product["amount"].asInt()}};
            for (const Json::Value& part : product["content"])
                promised[part["type"].asInt()] = part["amt"].asInt();
            const Json::Value after = info(ann, "user_info");
            // A type that was not promised reads as 0 from the map, so an unlisted gain fails just
            // like a missing one.
            for (const auto& [type, name] : balances)
                EXPECT_EQ(after[name].asInt() - before[name].asInt(), promised[type]) << id << ' ' << name;
        }
    }
    // Time from repeated purchases adds up instead of starting again: two rounds of 27 hours make
    // 54, with or without the promotion.
    EXPECT_EQ(player(ann).doubleRewardsUntil, now + 2 * (Day + 3 * 3600));
    EXPECT_EQ(player(ann).freeCardsUntil, now + 2 * Day);
    inRoom(ann, "game/enter_room", {}, SecretRoom);
}

TEST_F(Rewards, APurchaseEndsTheWelcomeOfferAndOpensTheReturningCustomers) {
    // Reads the lock on the third product of type 13, which a first purchase has to open.
    const auto thankYouLocked = [&] { return info(ann, "iab_product_list", R"({"type":13})")[2]["lock"].asBool(); };
    EXPECT_EQ(info(ann, "iab_upsell_product", R"({"type":13})")[0]["pid"], Store + "specialitem1");
    EXPECT_TRUE(thankYouLocked());
    verify(ann, receipt("1", "specialitem1"));
    EXPECT_TRUE(info(ann, "iab_upsell_product", R"({"type":13})").empty());
    EXPECT_FALSE(thankYouLocked());
}

TEST_F(Rewards, TheDailyBonusGrowsWithTheStreakAndWithTreasures) {
    // Claims the bonus, checks that a second claim on the same day is refused, and moves the clock
    // to the next cutoff. Each call therefore leaves the test one day further on and returns the
    // chips gained.
    const auto claim = [&] {
        const Json::Value bonus = info(ann, "user_daily_bonus");
        const int before = player(ann).chips;
        EXPECT_EQ(bonus["active"], 1);
        ok(ann, "user/claim_daily_bonus");
        EXPECT_EQ(send(ann, "user/claim_daily_bonus")["suc"], 0);
        EXPECT_EQ(player(ann).chips - before, bonus["bonus"][0]["rwd"].asInt() + bonus["bonus"][1]["rwd"].asInt());
        now = bonus["next_cutoff_ts"].asInt64();
        return player(ann).chips - before;
    };
    EXPECT_EQ(claim(), 20);
    EXPECT_EQ(claim(), 25);
    // Skips a whole day on top of the cutoff, which breaks the streak and brings the base back to
    // 20.
    now += Day;
    for (int treasure = 110101; treasure <= 110112; ++treasure)
        running->grant(treasure);
    // The base of 20, then 12 with the twelve treasures granted above, and 10 more on top.
    EXPECT_EQ(claim(), 20 + 12 + 10);
}

TEST_F(Rewards, AchievementsAreClaimedInOrderOnceAndInTime) {
    const auto claim = [&](int id) {
        return send(ann, "achievement/claim_reward", {{"achievement_id", std::to_string(id)}})["suc"].asInt();
    };
    EXPECT_EQ(info(ann, "user_achievement_alert")["alert"], 0);
    running->editPlayer([](server::Player& player) { player.statistics["bingo"] = 200; });
    EXPECT_EQ(info(ann, "user_achievement_alert")["alert"], 1);
    // 200 bingos are enough for all three steps, yet the second is refused until the first has
    // been claimed.
    EXPECT_EQ(claim(200102), 0);
    // 200101 is claimed twice and both replies report success, but its 300 coins count once: 300 +
    // 1500 + 6000 = 7800.
    for (const int id : {200101, 200101, 200102, 200103})
        EXPECT_EQ(claim(id), 1) << id;
    EXPECT_EQ(player(ann).coins, fresh.coins + 300 + 1500 + 6000);
    EXPECT_EQ(info(ann, "user_achievement_list")[0],
              server::object({{"aid", 200103}, {"progress", 200}, {"claimed", true}}));

    EXPECT_EQ(info(ann, "user_achievement_list")[8]["aid"], 200901);
    // After two weeks the ninth entry, 200901, is gone from the list and can no longer be claimed.
    now += 14 * Day;
    restart();
    EXPECT_EQ(info(ann, "user_achievement_list").size(), 8U);
    EXPECT_EQ(claim(200901), 0);
}

TEST_F(Rewards, ATournamentRanksBingosAndPaysWhenItIsOver) {
    EXPECT_EQ(inRoom(ann, "game/enter_room", {}, TournamentHall)["tor_enter_reward"]["amt"], 10);
    // The bonus belongs to the first entry only, so entering again brings none.
    EXPECT_FALSE(inRoom(ann, "game/enter_room", {}, TournamentHall).isMember("tor_enter_reward"));
    // Before her first bingo ann stands at the bottom of the table.
    EXPECT_EQ(standings(R"("flag":0)")["self"]["rank"], 35);
    startRound(ann, 2, TournamentHall, 3);
    inRoom(ann, "game/bingo_raw", {{"cid", "1"}, {"bingo", "30"}}, TournamentHall);
    inRoom(ann, "game/claim_raw_reward", {{"r", "0|0|0|0|0|0|2|0|0"}, {"d", "0"}}, TournamentHall);

    const Json::Value table = standings(R"("flag":0)");
    EXPECT_EQ(table["self"], server::object({{"rank", 1}, {"pname", "Zoë & Co"}, {"score", 32}}));
    EXPECT_EQ(table["list"].size(), 10U);
    EXPECT_EQ(standings(R"("flag":0,"page":2)")["list"][0]["rank"], 11);
    // Pages hold ten rows, so 35 ranks leave five for the fourth page.
    EXPECT_EQ(standings(R"("flag":0,"page":4)")["list"].size(), 5U);
    EXPECT_EQ(info(ann, "user_rank_reward")["available"], 0);

    // At the very second the tournament ends a new one is running: the score starts at 0 and the
    // prize becomes available.
    now = table["end_ts"].asInt64();
    EXPECT_EQ(standings(R"("flag":0)")["self"]["score"], 0);
    EXPECT_EQ(info(ann, "user_rank_reward")["room_list"][0], 154010);
    // Flag 0 asks for the running tournament and flag 2 for the finished one, whose table must
    // read the same three days later.
    const Json::Value result = standings(R"("flag":2)");
    now += 3 * Day;
    EXPECT_EQ(standings(R"("flag":2)"), result);
    EXPECT_EQ(result["self"]["rank"], 1);
    inRoom(ann, "rank/claim_reward", {}, TournamentHall);
    EXPECT_EQ(send(ann, "rank/claim_reward", {{"room_id", TournamentHall}})["suc"], 0);
    EXPECT_EQ(player(ann).coins, fresh.coins + 10000);
    EXPECT_EQ(info(ann, "user_rank_reward")["available"], 0);
}

TEST_F(Rewards, GiftsCountOnceAndUpToADailyLimit) {
    const auto accept = [&](int request) {
        return send(ann, "item/claim_gift",
                    {{"iid", "160401"}, {"from_pid", "1"}, {"fb_req_id", std::to_string(request)}})["suc"];
    };
    // Halving the counter sends each id from 0 to 49 twice. Repeats are accepted but neither paid
    // nor counted, so the 100 calls use up 50 gifts. The next new id is refused until the
    // following day, which makes 51 gifts of 5 chips, 255 in all.
    for (int request = 0; request < 100; ++request)
        ASSERT_EQ(accept(request / 2), 1);
    EXPECT_EQ(accept(50), 0);
    now += Day;
    EXPECT_EQ(accept(50), 1);
    EXPECT_EQ(player(ann).chips, fresh.chips + 51 * 5);
}

TEST_F(Rewards, ThreeTicketsUnlockTheSecretRoom) {
    // Friend 2 sends a ticket twice. The repeat succeeds without counting, or the room would
    // already be unlocked when the last round of the loop begins.
    for (const char* friendId : {"1", "2", "2", "3"}) {
        EXPECT_EQ(info(ann, "user_room_status")[0]["unlocked"], false);
        ok(ann, "item/claim_ticket", {{"iid", "170001"}, {"from_pid", friendId}, {"fb_req_id", friendId}});
    }
    const Json::Value room = info(ann, "user_room_status")[0];
    EXPECT_EQ(room["unlocked"], true);
    EXPECT_EQ(room["ticket_fbids"][2], "9003");
    inRoom(ann, "game/enter_room", {}, SecretRoom);
}

TEST_F(Rewards, ANoticePaysOnceAndNeverSpoilsTheArrival) {
    // Returns how many rewards the notice gave; the command itself has to succeed even when there
    // are none.
    const auto open = [&](const std::string& id, std::int64_t expiry) {
        return ok(ann, "notice/open",
                  {{"notice_id", id}, {"msg_id", "5"}, {"rwd_expiry", std::to_string(expiry)}})["reward"]
            .size();
    };
    EXPECT_EQ(open("404", now + 60), 0U);
    EXPECT_EQ(open("1", now - 60), 0U);
    // The expired attempt above did not use up the notice, so the same id still pays now, and only
    // this once.
    EXPECT_EQ(open("1", now + 60), 2U);
    EXPECT_EQ(open("1", now + 60), 0U);
    EXPECT_EQ(player(ann).coins, fresh.coins + 100);
}

TEST_F(Rewards, ReportsAreAcceptedButDeviceIdentifiersAreNotKept) {
    ok({}, "track/add", {{"type", "install"}, {"param", R"({"mac_address":"02:00:5e:aa"})"}});
    ok({}, "notice/update_gcmdt", {{"gcmdt", "push-token"}});
    ok(ann, "user/update_gcmdt", {{"gcmdt", ""}});
    ok(ann, "user/chg_device_name", {{"name", ""}});
    const std::string stored = data.read("server.db") + data.read("server.db-wal");
    // Finding the push token proves that the search does reach stored data, which gives the
    // missing hardware address below its meaning.
    EXPECT_NE(stored.find("push-token"), std::string::npos);
    EXPECT_EQ(stored.find("02:00:5e:aa"), std::string::npos);
}

} // namespace
} // namespace test
