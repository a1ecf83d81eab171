#include "Services/Replies/ShopLists.h"

#include "Services/Replies/Catalogue.h"

std::optional<ShopLists> readShopLists(const ApiResponse& reply) {
    const CatalogueLists lists = readCatalogueLists(reply);
    if (!lists.shopItems.isArray() || !lists.items.isArray())
        return std::nullopt;
    return ShopLists{lists.shopItems.value(), lists.items.value()};
}
