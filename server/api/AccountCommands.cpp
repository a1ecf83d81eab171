#include "server/api/Commands.h"

#include "server/rules/Accounts.h"
#include "server/rules/Seats.h"
#include "server/rules/Wallet.h"

namespace server::commands {
namespace {

constexpr int DauberColors = 5;

std::string provenFacebookId(const Call& call) {
    std::string id = call.form.text("fbid");
    require(id == facebookIdOf(call.form.text("fbtoken")), "Facebook did not accept the login. Please try again.");
    return id;
}

void adoptFacebookName(Call& call) {
    if (const std::string name = call.form.optionalText("fbname"); !name.empty())
        call.player().name = name;
}

/// From now on the player is found through Facebook, and a guest login on the device starts afresh.
Json::Value attachFacebook(Call& call, const std::string& facebookId) {
    Player& player = call.player();
    player.facebookId = facebookId;
    adoptFacebookName(call);
    call.context.database.run("DELETE FROM guest WHERE player = ?", {player.id});
    const Bundle reward{{ItemType::Coins, call.catalogue.facebookCoins}};
    give(call.context, player, reward);
    return object({{"fb_link_reward", describeAll(reward)}});
}

Json::Value loginAsGuest(Call& call, const std::string& device) {
    auto guest = findGuest(call.context, device);
    if (!guest) {
        guest = createPlayer(call.context);
        call.context.database.run("INSERT INTO guest VALUES (?, ?)", {device, guest->id});
    }
    call.become(*guest);
    return object();
}

Json::Value loginWithFacebook(Call& call, const std::string& device) {
    const std::string facebookId = provenFacebookId(call);
    if (const auto known = findFacebookPlayer(call.context, facebookId)) {
        call.become(*known);
        adoptFacebookName(call);
        return object();
    }
    const bool startAfresh = call.form.optionalInteger("fc").value_or(0) != 0;
    if (const auto guest = findGuest(call.context, device); guest && !startAfresh) {
        call.become(*guest);
        return object({{"link", 1}});
    }
    call.become(createPlayer(call.context));
    return attachFacebook(call, facebookId);
}

int ownedItem(Call& call, ItemType type, int ownedByAll) {
    const Item& item = call.catalogue.item(call.form.integer("iid"));
    require(item.type == type && (item.id == ownedByAll || call.player().quantity(item.id) > 0),
            "You don't own that item.");
    return item.id;
}

} // namespace

Json::Value login(Call& call) {
    const std::string device = call.form.text("udid");
    Json::Value reply = call.form.has("fbid") ? loginWithFacebook(call, device) : loginAsGuest(call, device);
    // A client that loses the server between buying auto-daub and buying the cards does not know that it is owed.
    if (const auto seat = findSeat(call.context, call.player().id); !seat || seat->claimed)
        refundAutoDaub(call.context, call.player());
    reply["token"] = openSession(call.context, call.player());
    // Whoever left in the middle of the tutorial is shown it again.
    reply["new"] = !call.player().tutorialDone;
    return reply;
}

Json::Value linkFacebook(Call& call) {
    const Player& player = call.player();
    const std::string facebookId = provenFacebookId(call);
    if (player.facebookId == facebookId)
        return {};
    require(player.facebookId.empty(), "This game is already linked to another Facebook account.");
    require(!findFacebookPlayer(call.context, facebookId), "That Facebook account already has a game of its own.");
    return attachFacebook(call, facebookId);
}

Json::Value logout(Call& call) {
    closeSession(call.context, call.form.text("token"));
    return {};
}

Json::Value setDauber(Call& call) {
    call.player().dauber = ownedItem(call, ItemType::Dauber, DefaultDauber);
    call.player().dauberColor = call.form.integer("color", 1, DauberColors);
    return {};
}

Json::Value setFrame(Call& call) {
    call.player().frame = ownedItem(call, ItemType::Frame, NoFrame);
    return {};
}

Json::Value setDeviceName(Call& call) {
    call.context.database.run("INSERT INTO device VALUES (?1, ?2, '') ON CONFLICT DO UPDATE SET name = ?2",
                              {call.player().id, call.form.optionalText("name")});
    return {};
}

Json::Value setPushToken(Call& call) {
    Database& database = call.context.database;
    if (const Player* player = call.optionalPlayer()) {
        database.run("INSERT INTO device VALUES (?1, '', ?2) ON CONFLICT DO UPDATE SET push_token = ?2",
                     {player->id, call.form.optionalText("gcmdt")});
    } else {
        database.run("REPLACE INTO anonymous_device VALUES (?)", {call.form.text("gcmdt")});
    }
    return {};
}

} // namespace server::commands
