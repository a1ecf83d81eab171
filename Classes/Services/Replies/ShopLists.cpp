#include "Services/Replies/ShopLists.h"

std::optional<ShopLists> readShopLists(const ApiResponse& reply) {
    const JsonReader shopItems = reply.info("shop_item_list");
    const JsonReader items = reply.info("item_list");
    if (!shopItems.isArray() || !items.isArray())
        return std::nullopt;
    return ShopLists{shopItems.value(), items.value()};
}
