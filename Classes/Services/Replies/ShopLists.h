#pragma once

#include "Services/Server/ApiResponse.h"

#include <optional>

/// The catalogue lists of the shop, "shop_item_list" and "item_list", as they go to `UpdateUtils`, which reads them
/// strictly.
struct ShopLists final {
    Json::Value shopItems;
    Json::Value items;
};

/// Empty unless both are lists: missing ones would be stored as empty, and the shop would stand bare until the cache
/// runs out.
[[nodiscard]] std::optional<ShopLists> readShopLists(const ApiResponse& reply);
