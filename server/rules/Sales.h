#pragma once

#include "server/rules/Context.h"

namespace server {

[[nodiscard]] bool isPromoted(const Context& context, const Product& product);
/// What the product holds right now, with the promotion's bonus.
[[nodiscard]] Bundle contentsOf(const Context& context, const Product& product);

/// False when the order has been credited before.
[[nodiscard]] bool creditOrder(Context& context, Player& player, const Product& product, const std::string& orderId);
[[nodiscard]] bool hasBought(Context& context, const Player& player, const Product& product);

} // namespace server
