#include "server/Server.h"

#include "server/World.h"
#include "server/rules/Progress.h"
#include "server/rules/Seats.h"
#include "server/rules/Tournaments.h"
#include "server/rules/Wallet.h"
#include "server/storage/Players.h"

namespace server {
namespace {

Player playerWithId(Context& context, int id) {
    Database& database = context.database;
    auto player =
        loadPlayer(database, id == Server::LatestPlayer ? database.integer("SELECT latest_player FROM world") : id);
    require(player.has_value(), "There is no such player.");
    return std::move(*player);
}

void changePlayer(World& world, int id, const std::function<void(Context&, Player&)>& change) {
    world.transact([&](Context& context) {
        Player player = playerWithId(context, id);
        change(context, player);
        savePlayer(context.database, player);
    });
}

Round roundOf(Context& context, int id) {
    const auto seat = findSeat(context, playerWithId(context, id).id);
    require(seat.has_value(), "The player has no cards.");
    return loadRound(context, seat->round);
}

void findTreasures(Context& context, Player& player, int kinds) {
    for (const Item& item : context.catalogue.items) {
        if (kinds > 0 && item.type == ItemType::Treasure && player.quantity(item.id) == 0) {
            give(context, player, item.contents);
            --kinds;
        }
    }
}

} // namespace

Conditions Server::conditions() const {
    return _world->evaluate([](const Context& context) { return context.conditions; });
}

void Server::editConditions(const std::function<void(Conditions&)>& edit) {
    _world->transact([&](Context& context) { edit(context.conditions); });
}

std::vector<int> Server::playerIds() const {
    return _world->evaluate([](Context& context) {
        std::vector<int> ids;
        for (const auto& row : context.database.query("SELECT id FROM player ORDER BY id"))
            ids.push_back(row.integer(0));
        return ids;
    });
}

Player Server::player(int id) const {
    return _world->evaluate([&](Context& context) { return playerWithId(context, id); });
}

void Server::editPlayer(const std::function<void(Player&)>& edit, int id) {
    changePlayer(*_world, id, [&](Context&, Player& player) { edit(player); });
}

void Server::grant(int itemId, int quantity, int id) {
    changePlayer(*_world, id, [&](Context& context, Player& player) {
        Goods goods = context.catalogue.item(itemId).contents;
        goods.amount *= quantity;
        give(context, player, goods);
    });
}

void Server::reachAchievement(int chain, int id) {
    changePlayer(*_world, id, [&](Context& context, Player& player) {
        const auto chains = chainsOf(context, player);
        const auto found = std::ranges::find(chains, chain, [](const auto& open) { return open.achievement->chain; });
        require(found != chains.end(), "There is no such chain of achievements.");
        const int missing = std::max(found->achievement->target - found->progress, 0);
        if (found->achievement->counter == "treasure_owned")
            findTreasures(context, player, missing);
        else
            count(player, found->achievement->counter, missing);
    });
}

void Server::setTournamentScore(int score, int id) {
    _world->transact([&](Context& context) { server::setTournamentScore(context, playerWithId(context, id), score); });
}

void Server::finishTournament() {
    _world->transact(endTournament);
}

std::vector<int> Server::drawOrder(int id) const {
    return _world->evaluate([&](Context& context) { return roundOf(context, id).numbers(); });
}

void Server::endRound(int id) {
    _world->transact([&](Context& context) { hurryHouse(context, roundOf(context, id)); });
}

void Server::callOffRound(int id) {
    _world->transact([&](Context& context) {
        Round round = roundOf(context, id);
        round.calledOff = true;
        saveRound(context, round);
    });
}

} // namespace server
