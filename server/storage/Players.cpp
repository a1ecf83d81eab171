/*
 * Stores a player as one row of scalar columns plus three tables of keyed amounts. The row goes
 * through a Table that maps columns to members, the amounts through a pair of templates that serve
 * both number and text keys. Saving takes many statements and opens no transaction itself, so it
 * is all or nothing only inside Database::transaction.
 */
#include "server/storage/Players.h"

#include "server/storage/Table.h"

#include <fmt/format.h>

namespace server {
namespace {

// Built on first use and then shared. A save replaces the whole row, so a column missing from this
// list would turn NULL each time.
const Table<Player>& players() {
    static const Table<Player> table("player", {{"id", &Player::id},
                                                {"name", &Player::name},
                                                {"facebook_id", &Player::facebookId},
                                                {"tutorial_done", &Player::tutorialDone},
                                                {"level", &Player::level},
                                                {"experience", &Player::experience},
                                                {"coins", &Player::coins},
                                                {"chips", &Player::chips},
                                                {"gems", &Player::gems},
                                                {"keys", &Player::keys},
                                                {"purchases", &Player::purchases},
                                                {"dauber", &Player::dauber},
                                                {"dauber_color", &Player::dauberColor},
                                                {"frame", &Player::frame},
                                                {"free_cards_until", &Player::freeCardsUntil},
                                                {"double_rewards_until", &Player::doubleRewardsUntil},
                                                {"bonus_day", &Player::bonusDay},
                                                {"bonus_streak", &Player::bonusStreak}});
    return table;
}

// Adds to the map without clearing it. The table name becomes part of the SQL, because SQLite
// cannot bind names.
template <typename Key>
void loadAmounts(Database& database, std::string_view table, int player, std::map<Key, int>& amounts) {
    for (const auto& row :
         database.query(fmt::format("SELECT key, amount FROM {} WHERE player = ?", table), {player})) {
        // Decided at compile time, as the branch for the other key type would not compile.
        if constexpr (std::is_same_v<Key, int>)
            amounts[row.integer(0)] = row.integer(1);
        else
            amounts[row.text(0)] = row.integer(1);
    }
}

// Deletes the player's rows and writes them anew, so that keys gone from the map vanish from the
// table too. Amounts of zero or less are dropped: {5: 2, 7: 0} leaves one row, and 7 is absent
// after the next load.
template <typename Key>
void saveAmounts(Database& database, std::string_view table, int player, const std::map<Key, int>& amounts) {
    database.run(fmt::format("DELETE FROM {} WHERE player = ?", table), {player});
    const std::string insert = fmt::format("INSERT INTO {} VALUES (?, ?, ?)", table);
    for (const auto& [key, amount] : amounts) {
        if (amount > 0)
            database.run(insert, {player, key, amount});
    }
}

} // namespace

std::optional<Player> loadPlayer(Database& database, int id) {
    auto player = players().find(database, "id = ?", {id});
    // An unknown id stays nullopt and costs no further queries.
    if (player) {
        loadAmounts(database, "item", id, player->items);
        loadAmounts(database, "achievement", id, player->achievementLevels);
        loadAmounts(database, "statistic", id, player->statistics);
    }
    return player;
}

void savePlayer(Database& database, const Player& player) {
    players().save(database, player);
    saveAmounts(database, "item", player.id, player.items);
    saveAmounts(database, "achievement", player.id, player.achievementLevels);
    saveAmounts(database, "statistic", player.id, player.statistics);
}

} // namespace server
