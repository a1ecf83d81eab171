/*
 * Creates players, finds them by device, Facebook id or session token, and tells how they look to
 * others. A login finds or creates a player and then calls `openSession`, whose token later leads
 * `findSession` back to the same player. Tokens pass through `digestOf` on both ways, so storing
 * and looking up must keep using the same digest. Everything is read and written through the
 * context's database.
 */
#include "server/rules/Accounts.h"

#include "server/common/Crypto.h"
#include "server/rules/Wallet.h"
#include "server/storage/Players.h"

#include <fmt/format.h>

namespace server {
namespace {

/// The ids below belong to the house.
constexpr int FirstPlayerId = 100001;
constexpr int SessionsKept = 8;
constexpr int StockAvatars = 40;

/// Only digests are stored, so that the database holds nothing to log in with.
std::string digestOf(const std::string& token) {
    return base64(sha256(token));
}

// The same id gets the same frame while the catalogue is unchanged. The list starts with
// `NoFrame`, so it is never empty. Two usable collections give none, first, none, second, none: id
// 11 leaves remainder 1 and gets the first frame, id 12 gets none.
int houseFrame(const Catalogue& catalogue, int playerId) {
    std::vector<int> frames{NoFrame};
    for (const Collection& collection : catalogue.collections) {
        // A client may not have the art of a downloaded room yet.
        if (!catalogue.room(collection.room).downloaded)
            frames.insert(frames.end(), {collection.frame, NoFrame});
    }
    return frames[playerId % frames.size()];
}

} // namespace

Player createPlayer(Context& context) {
    Player player;
    // One above the highest id in use, but never below the first player id, which keeps new
    // players clear of the house. After 100007 comes 100008.
    player.id = std::max(context.database.integer("SELECT max(id) + 1 FROM player"), FirstPlayerId);
    player.name = fmt::format("GUEST_{}", player.id);
    player.dauber = DefaultDauber;
    player.dauberColor = 1;
    player.frame = NoFrame;
    player.items[DefaultDauber] = 1;
    give(context, player, context.catalogue.startingGoods);
    if (context.conditions.onNewPlayer)
        context.conditions.onNewPlayer(player);
    // Saved last, so that whatever the steps above changed in the player is stored too.
    savePlayer(context.database, player);
    return player;
}

// The device is tied to its player by a table of its own, whereas a Facebook id stands in the
// player's row.
std::optional<Player> findGuest(Context& context, const std::string& device) {
    Database& database = context.database;
    return loadPlayer(database, database.integer("SELECT player FROM guest WHERE device = ?", {device}));
}

std::optional<Player> findFacebookPlayer(Context& context, const std::string& facebookId) {
    Database& database = context.database;
    return loadPlayer(database, database.integer("SELECT id FROM player WHERE facebook_id = ?", {facebookId}));
}

// Five digest bytes make a number below 2^40, so each result has 15 digits. A digest that begins
// with the bytes 0, 0, 0, 1, 2 gives 258 and thus "100000000000258".
std::string facebookIdOf(const std::string& token) {
    constexpr std::uint64_t Lowest = 100'000'000'000'000;
    constexpr std::size_t DigestBytes = 5;
    std::uint64_t number = 0;
    // Where `char` is signed, a byte above 127 would widen to a negative number and overwrite the
    // higher bits; the cast prevents this.
    for (const char byte : sha256(token).substr(0, DigestBytes))
        number = number << 8U | static_cast<unsigned char>(byte);
    return std::to_string(Lowest + number);
}

std::string openSession(Context& context, const Player& player) {
    std::string token = randomToken();
    context.database.run("INSERT INTO session VALUES (?, ?)", {digestOf(token), player.id});
    // The new session is already in the table and counts as one of those kept, so a ninth login
    // removes the oldest. `LIMIT -1` means no limit and is there because SQLite takes an offset
    // only after a limit.
    context.database.run("DELETE FROM session WHERE rowid IN "
                         "(SELECT rowid FROM session WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                         {player.id, SessionsKept});
    context.database.run("UPDATE world SET latest_player = ?", {player.id});
    // The caller gets the only plain copy; it cannot be recovered from the stored digest.
    return token;
}

std::optional<Player> findSession(Context& context, const std::string& token) {
    Database& database = context.database;
    return loadPlayer(database,
                      database.integer("SELECT player FROM session WHERE token_digest = ?", {digestOf(token)}));
}

void closeSession(Context& context, const std::string& token) {
    // A token that is not stored deletes nothing and is no error.
    context.database.run("DELETE FROM session WHERE token_digest = ?", {digestOf(token)});
}

// Avatars repeat every 40 ids, counted from zero: 100001 gives 0, 100040 gives 39 and 100041 gives
// 0 again.
std::optional<Appearance> appearanceOf(Context& context, int playerId) {
    // The client adds one to find the picture.
    const int avatar = (playerId - 1) % StockAvatars;
    // The house is looked up first, so its members need no row in the player table.
    if (const HousePlayer* member = findById(context.catalogue.house, playerId))
        return Appearance{member->name, member->facebookId, avatar, houseFrame(context.catalogue, playerId)};
    const auto rows = context.database.query("SELECT name, facebook_id, frame FROM player WHERE id = ?", {playerId});
    if (rows.empty())
        return std::nullopt;
    return Appearance{rows[0].text(0), rows[0].text(1), avatar, rows[0].integer(2)};
}

} // namespace server
