/*
 * Decides which treasures a player finds and pays out when a collection is full. Finding goes
 * through the wallet, which stores the treasure and calls back here to check its collection. The
 * frame is the lasting mark of completion: it is part of the reward, and owning it keeps the
 * reward from being paid again. A separate table remembers which completions have yet to be
 * announced.
 */
#include "server/rules/Treasures.h"

#include "server/rules/Wallet.h"

namespace server {
namespace {

/// Treasures that the player lacks turn up more often, or the last of a set would take for ever.
constexpr int MissingFactor = 3;

int oddsOf(Rarity rarity) {
    // Rarity values 0, 1 and 2 weigh 4, 2 and 1; a value beyond them throws.
    constexpr std::array Odds{4, 2, 1};
    return Odds.at(static_cast<std::size_t>(rarity));
}

Goods pickTreasure(Context& context, const Player& player, const Collection& collection, bool fromChest) {
    const int id = context.dice.pick(collection.treasures, [&](int candidate) {
        const Item& item = context.catalogue.item(candidate);
        if (fromChest && !item.inChests())
            return 0;
        // At rarity 0 a missing treasure weighs 12 against 4 for an owned one; at rarity 2 it is 3
        // against 1.
        return oddsOf(item.rarity) * (player.quantity(candidate) == 0 ? MissingFactor : 1);
    });
    return {ItemType::Treasure, 1, id};
}

} // namespace

int kindsOwned(const Player& player, const Collection& collection) {
    // Counts different treasures, not copies, so duplicates never help to complete a set.
    return static_cast<int>(
        std::ranges::count_if(collection.treasures, [&](int id) { return player.quantity(id) > 0; }));
}

int kindsOwned(const Catalogue& catalogue, const Player& player, ItemType type) {
    return static_cast<int>(std::ranges::count_if(
        catalogue.items, [&](const Item& item) { return item.type == type && player.quantity(item.id) > 0; }));
}

bool isComplete(const Player& player, const Collection& collection) {
    return player.quantity(collection.frame) > 0;
}

Bundle rewardOf(const Collection& collection) {
    return {{ItemType::Chips, collection.dailyChips},
            {ItemType::Gems, collection.gems},
            {ItemType::Frame, 1, collection.frame}};
}

void rewardCompletedCollection(Context& context, Player& player, int collectionId) {
    const Collection* collection = findById(context.catalogue.collections, collectionId);
    // An item outside any known collection ends here, as does a duplicate found after completion,
    // because the frame is already owned.
    if (collection == nullptr || isComplete(player, *collection) ||
        kindsOwned(player, *collection) < std::ssize(collection->treasures))
        return;
    // This calls back into the wallet, but the reward holds no treasure, so it cannot lead back
    // here again.
    give(context, player, rewardOf(*collection));
    context.database.run("REPLACE INTO unannounced_collection VALUES (?, ?)", {player.id, collectionId});
}

bool announce(Context& context, const Player& player, const Collection& collection) {
    // Deleting the mark is also the test: the first call removes a row and returns true, later
    // ones find none.
    return context.database.run("DELETE FROM unannounced_collection WHERE player = ? AND collection = ?",
                                {player.id, collection.id}) > 0;
}

Goods huntTreasure(Context& context, Player& player, const Collection& collection) {
    const Goods found = pickTreasure(context, player, collection, false);
    give(context, player, found);
    return found;
}

Goods openChest(Context& context, Player& player, const Room& room) {
    const Collection* collection = context.catalogue.collectionOf(room.id);
    const auto odds = [&](const ChestPrize& prize) {
        // A room without a collection gives treasure prizes no weight, which is what allows the
        // collection to be dereferenced below.
        return prize.goods.type == ItemType::Treasure && collection == nullptr ? 0 : prize.odds;
    };
    Goods found = context.dice.pick(context.catalogue.chestPrizes, odds).goods;
    if (found.type == ItemType::Treasure)
        found = pickTreasure(context, player, *collection, true);
    give(context, player, found);
    count(player, "chest_opened");
    return found;
}

} // namespace server
