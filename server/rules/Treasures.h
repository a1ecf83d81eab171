#pragma once

#include "server/rules/Context.h"

namespace server {

[[nodiscard]] int kindsOwned(const Player& player, const Collection& collection);
[[nodiscard]] int kindsOwned(const Catalogue& catalogue, const Player& player, ItemType type);
[[nodiscard]] bool isComplete(const Player& player, const Collection& collection);

/// What completing it pays at once. Its chips are paid again with every daily bonus.
[[nodiscard]] Bundle rewardOf(const Collection& collection);
/// Pays the reward if the player has just found the last treasure.
void rewardCompletedCollection(Context& context, Player& player, int collectionId);
/// True once for each completed collection, however it was completed, so that a payout can celebrate it.
[[nodiscard]] bool announce(Context& context, const Player& player, const Collection& collection);

// These give the player what they find.
Goods huntTreasure(Context& context, Player& player, const Collection& collection);
Goods openChest(Context& context, Player& player, const Room& room);

} // namespace server
