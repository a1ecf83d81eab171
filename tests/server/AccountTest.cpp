/*
 * Checks guest and Facebook accounts on a running server: how a login finds or creates a player,
 * how long a session lasts, how a guest is linked to Facebook and how bad requests are refused. A
 * login yields an id and a token, which the later commands carry. The tests then read the player's
 * record straight from the server and compare it with an earlier copy or an exact value. A restart
 * in between shows that the state was stored.
 */
#include "tests/server/ServerFixture.h"

namespace test {
namespace {

using Accounts = ServerFixture;
using testing::HasSubstr;
using testing::Not;

// Joins two sets of fields, and where both hold a key the value in "more" wins, because merge
// moves over only the keys its target lacks. A refusal case with its own "room_id" thus replaces
// the default Meadow.
Fields with(Fields fields, Fields more) {
    more.merge(fields);
    return more;
}

TEST_F(Accounts, AGuestIsNewUntilTheTutorialIsDoneAndOutlivesTheServer) {
    const Client guest = login("phone");
    // The same device gets the same guest back, who still counts as new because the tutorial is
    // not done.
    EXPECT_EQ(ok({}, "user/login", {{"udid", "phone"}})["new"], true);
    ok(guest, "tutor/cmplt");
    // The repeat must succeed too, as a client that lost the first reply may send the command
    // again.
    ok(guest, "tutor/cmplt");
    ok(guest, "item/buy", {{"iid", "134001"}});
    ok(guest, "user/set_dauber", {{"iid", "134001"}, {"color", "4"}});
    const server::Player before = player(guest);
    EXPECT_EQ(before.experience, 4);

    restart();
    EXPECT_EQ(ok({}, "user/login", {{"udid", "phone"}})["new"], false);
    // The login after the restart has to find the old record and leave it as it was.
    EXPECT_EQ(running->player(), before);
    // This client logged in before the restart, so its session has to outlive the server as well.
    EXPECT_EQ(info(guest, "user_info")["dauber_color"], 4);
    EXPECT_NE(login("tablet").id, guest.id);
}

TEST_F(Accounts, ATokenIsNotStoredAndEndsWithTheLogout) {
    const Client first = login("phone");
    const Client second = login("phone");
    // The write-ahead log is searched too, since SQLite may hold the newest rows there before they
    // reach the main file.
    EXPECT_THAT(data.read("server.db") + data.read("server.db-wal"), Not(HasSubstr(first.token)));
    ok(first, "user/logout");
    EXPECT_EQ(send(first, "tutor/cmplt")["suc"], 0);
    // Each login opens a session of its own, so ending the first leaves the second working.
    ok(second, "tutor/cmplt");
}

TEST_F(Accounts, FacebookTakesOverAGuestWithTheTokenOfTheOffer) {
    const Client guest = login("phone");
    const int coins = player(guest).coins;
    // With "fc" 0 the login only offers the link; the guest's Facebook id stays empty until the
    // offer is taken up.
    const Json::Value offer = ok({}, "user/login", with(facebookAccount(), {{"udid", "phone"}, {"fc", "0"}}));
    ASSERT_EQ(offer["link"], 1);
    EXPECT_EQ(player(guest).facebookId, "");

    // Another guest login comes in between, and the token of the offer must still be valid after
    // it.
    login("phone");
    const Client merging{guest.id, offer["token"].asString()};
    EXPECT_EQ(ok(merging, "user/fb_link", facebookAccount())["fb_link_reward"][0]["amt"], 1000);
    // Linking again succeeds but pays nothing more: the coins rise by 1000, not 2000.
    ok(merging, "user/fb_link", facebookAccount());
    EXPECT_EQ(player(guest).coins, coins + 1000);
    EXPECT_EQ(player(guest).name, "Zoë & Co");
    EXPECT_EQ(loginWithFacebook("tablet").id, guest.id);
    // The old guest now belongs to Facebook, so a plain login on the phone creates a new one.
    EXPECT_NE(login("phone").id, guest.id);
}

TEST_F(Accounts, FacebookMayStartAfreshBesideTheGuest) {
    const Client guest = login("phone");
    // With "fc" 1 the same login creates a separate player instead of offering the link.
    const Client own = login("phone", with(facebookAccount(), {{"fc", "1"}}));
    EXPECT_NE(own.id, guest.id);
    EXPECT_EQ(loginWithFacebook("phone").id, own.id);
    EXPECT_EQ(login("phone").id, guest.id);
    // The Facebook account already belongs to the other player, so the guest can no longer take
    // it.
    EXPECT_EQ(send(guest, "user/fb_link", facebookAccount())["suc"], 0);
}

TEST_F(Accounts, ARefusedRequestSaysWhyAndChangesNothing) {
    const Client idle = login("idle");
    const Client poor = login("poor");
    // A Facebook login lets this player's gift cases get past the check that stops the idle guest,
    // so that they are refused for the gift or the friend instead.
    const Client playing = loginWithFacebook("playing");
    const Client waiting = login("waiting");
    startRound(playing, 2);
    buyCards(waiting, 1);
    // One of each currency is too little for any purchase tried below, so these cases fail on the
    // balance.
    running->editPlayer([](server::Player& player) { player.coins = player.chips = player.gems = 1; }, poor.id);

    // Each case names a piece of the expected message, so a refusal for another reason fails too.
    // Numbers have to be read strictly: "163101 OR 1=1" is refused over "iid" and not cut down to
    // 163101. A valid purchase with a bad "getinfo" is refused as a whole, so that field must be
    // checked before any coins are taken.
    const struct {
        Client client;
        std::string command;
        Fields fields;
        std::string says;
    } cases[] = {
        {{}, "game/enter_room", {}, "log in first"},
        {{0, "forged"}, "game/enter_room", {}, "session has ended"},
        {{}, "", {{"getinfo", R"({"user_info":[]})"}}, "log in first"},
        {{}, "user/login", with(facebookAccount(), {{"udid", "x"}, {"fbtoken", "stolen"}}), "Facebook did not"},
        {{}, "user/login", {}, "\"udid\""},
        {idle, "game/jackpot", {}, "no such command"},
        {idle, "item/buy", {{"iid", "163101"}, {"getinfo", R"({"secrets":[]})"}}, "no such information"},
        {idle, "item/buy", {{"iid", "163101"}, {"getinfo", std::string(2000, '[')}}, "\"getinfo\""},
        {idle, "item/buy", {{"iid", "163101 OR 1=1"}}, "\"iid\""},
        {idle, "item/buy", {{"iid", "160401"}}, "not for sale"},
        {idle, "item/buy", {{"iid", "134007"}}, "level 20"},
        {poor, "item/buy", {{"iid", "163101"}}, "enough coins"},
        {poor, "game/buy_card", {{"num_card", "1"}, {"mode", "1"}}, "enough chips"},
        {poor, "game/buy_card", {{"num_card", "1"}, {"mode", "2"}}, "enough gems"},
        {poor, "game/auto_daub", {{"num_card", "1"}, {"mode", "1"}}, "enough gems"},
        {idle, "game/buy_card", {{"num_card", "-3"}, {"mode", "1"}}, "\"num_card\""},
        {idle, "game/buy_card", {{"num_card", "1"}, {"mode", "1"}, {"room_id", "151000"}}, "level 2"},
        {idle, "game/buy_card", {{"num_card", "1"}, {"mode", "2"}, {"room_id", TournamentHall}}, "no treasure cards"},
        {idle, "game/enter_room", {{"room_id", SecretRoom}}, "locked"},
        {idle, "game/enter_room", {{"room_id", "99999999999"}}, "\"room_id\""},
        {idle, "game/claim_raw_reward", {{"r", "1|1|1|0|0|0|0|0|0"}, {"d", "1"}}, "no cards"},
        {idle, "game/switch_game", {{"num_card", "1"}}, "no cards"},
        {waiting, "game/claim_raw_reward", {{"r", "1|1|1|0|0|0|0|0|0"}, {"d", "1"}}, "not begun"},
        {playing, "game/claim_raw_reward", {{"r", "1|1|9000|0|0|0|0|0|0"}, {"d", "1"}}, "\"r\""},
        {playing, "game/claim_raw_reward", {{"r", "1|-1|1|0|0|0|0|0|0"}, {"d", "1"}}, "\"r\""},
        {playing, "game/claim_raw_reward", {{"r", "1|1|1"}, {"d", "1"}}, "\"r\""},
        {playing, "game/claim_raw_reward", {{"r", "1|1|1|0|0|0|1|0|0"}, {"d", "many"}}, "\"d\""},
        {playing, "game/bingo_raw", {{"cid", "3"}, {"bingo", "1"}}, "no such card"},
        {playing, "game/auto_daub", {{"num_card", "3"}, {"mode", "1"}}, "already have"},
        {playing, "game/open_chest", {{"qty", "1"}}, "that many chests"},
        {playing, "game/open_chest", {{"qty", "0"}, {"opened_by", "5"}}, "nothing to open"},
        {playing, "chat/add", {{"ts", "0"}, {"msg", "\"  \""}}, "empty"},
        {playing, "item/claim_gift", {{"iid", "166102"}, {"from_pid", "1"}, {"fb_req_id", "a"}}, "cannot be sent"},
        {playing, "item/claim_gift", {{"iid", "160401"}, {"from_pid", "777"}, {"fb_req_id", "a"}}, "not known"},
        {idle, "item/claim_gift", {{"iid", "160401"}, {"from_pid", "1"}, {"fb_req_id", "a"}}, "Facebook"},
        {idle, "user/set_dauber", {{"iid", "134001"}, {"color", "1"}}, "don't own"},
        {idle, "user/set_dauber", {{"iid", "134000"}, {"color", "6"}}, "\"color\""},
        {idle, "user/set_frame", {{"iid", "144001"}}, "don't own"},
        {idle, "achievement/claim_reward", {{"achievement_id", "200101"}}, "not reached"},
        {idle, "rank/claim_reward", {{"room_id", TournamentHall}}, "no tournament prize"},
    };
    // Copies the records of all players, not just the sender's, so that a change to someone else
    // is noticed. The playing client's status is added because a round can change without its
    // player's record doing so.
    const auto everything = [&] {
        std::vector<server::Player> players;
        for (const int id : running->playerIds())
            players.push_back(running->player(id));
        return std::pair(players, status(playing));
    };
    const auto before = everything();
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.command + ": " + refused.says);
        const Json::Value reply = send(refused.client, refused.command, with({{"room_id", Meadow}}, refused.fields));
        EXPECT_EQ(reply["suc"], 0);
        // Even a refusal carries the server's time, which follows the fixture's clock.
        EXPECT_EQ(reply["srv_ts"].asInt64(), now);
        EXPECT_THAT(reply["err_msg"].asString(), HasSubstr(refused.says));
        EXPECT_EQ(everything(), before);
    }
    // "%zz" is not a valid percent escape, so the form cannot be decoded and no command is
    // reached.
    EXPECT_THAT(http("/api/qbnt_api.php", "token=%zz").body, HasSubstr("could not be read"));
    // Information requested along with a refused command is still delivered, here the single coin
    // that was not spent.
    const Json::Value refusal = send(poor, "item/buy", {{"iid", "163101"}, {"getinfo", R"({"user_info":[]})"}});
    EXPECT_EQ(refusal["getinfo"]["user_info"]["coin"], 1);
}

} // namespace
} // namespace test
