/*
 * Turns a product into goods for the player, once per order. The receipt written for an order both
 * blocks a second credit and answers whether the product was bought before.
 */
#include "server/rules/Sales.h"

#include "server/rules/Wallet.h"

namespace server {

bool isPromoted(const Context& context, const Product& product) {
    return context.conditions.promotion && product.type == context.catalogue.promotedType;
}

Bundle contentsOf(const Context& context, const Product& product) {
    Bundle contents = product.contents;
    if (isPromoted(context, product)) {
        // The bonus is rounded up, so small amounts gain too: at 25 percent, 10 becomes 13 and 1
        // becomes 2.
        for (Goods& goods : contents)
            goods.amount += (goods.amount * context.catalogue.promotionPercent + 99) / 100;
    }
    return contents;
}

bool creditOrder(Context& context, Player& player, const Product& product, const std::string& orderId) {
    // The receipt comes before the goods, so a repeated order id stops here with nothing given.
    if (!firstTime(context, player, "order", orderId, product.id))
        return false;
    give(context, player, contentsOf(context, product));
    ++player.purchases;
    return true;
}

bool hasBought(Context& context, const Player& player, const Product& product) {
    // Reads the receipts that creditOrder leaves, where the subject is the product's id.
    return context.database.number("SELECT count(*) FROM receipt WHERE kind = 'order' AND player = ? AND subject = ?",
                                   {player.id, product.id}) > 0;
}

} // namespace server
