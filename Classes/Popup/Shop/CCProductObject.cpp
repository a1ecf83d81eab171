/*
 * Turns catalogue rows into the product objects that shop tiles carry. One create overload serves
 * store products and the other in-game items; the inGame flag set there decides whether item() may
 * look the product up again.
 */
#include "Popup/Shop/CCProductObject.h"

#include "Services/Database/DataUtils.h"

#include <fmt/format.h>

CCProductObject* CCProductObject::create(const AppStoreItem& row) {
    auto* product = engine::make<CCProductObject>();
    product->productId = row.pid;
    product->unit = row.unit;
    product->currency = "CUR";
    // hasPrice compares against this placeholder, so a row without a price must receive it.
    product->priceText = row.price.empty() ? unknownPrice : row.price;
    product->tag = row.tag;
    product->name = row.name;
    product->productType = row.itemType;
    return product;
}

CCProductObject* CCProductObject::create(const Item& item, const std::string& description) {
    auto* product = engine::make<CCProductObject>();
    product->productId = std::to_string(item.iid);
    product->description = description;
    product->tag = item.tag;
    product->inGame = true;
    product->productType = item.itemType;
    return product;
}

Item CCProductObject::item() const {
    // std::stoi throws on text that is not a number. The flag keeps store ids away from it, while
    // in-game ids were written by std::to_string.
    return inGame ? DataUtils::getItem(std::stoi(productId)) : Item();
}

void CCProductObject::describe(int amount, const char* units) {
    // The price and currency are read now, so later changes do not reach the text. An amount of
    // 500, units "Chips" and a price of 4.99 give "500 Chips - 4.99 CUR".
    description = fmt::format("{} {} - {:.2f} {}", amount, units, price, currency);
}
