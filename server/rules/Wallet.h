#pragma once

#include "server/rules/Context.h"

namespace server {

/// Refuses when the player has too little of the currency.
void charge(Player& player, const Goods& price);

void give(Context& context, Player& player, const Goods& goods);
void give(Context& context, Player& player, const Bundle& bundle);

/// Raises one of the counters that statistics and achievements read.
void count(Player& player, const std::string& counter, int amount = 1);

/// Spends the player's experience on levels and pays their rewards. True when a level was gained.
bool levelUp(Context& context, Player& player);

/// True the first time that this kind and key are seen, and false ever after.
[[nodiscard]] bool firstTime(Context& context, const Player& player, const std::string& kind, const std::string& key,
                             int subject = 0);

} // namespace server
