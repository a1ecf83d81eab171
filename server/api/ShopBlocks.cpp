#include "server/api/Blocks.h"

#include "server/rules/Sales.h"

#include <fmt/format.h>

namespace server::blocks {
namespace {

using Json::Value;

bool isWanted(const Arguments& arguments, ItemType type) {
    return !arguments.has("type") || arguments.integer("type") == static_cast<int>(type);
}

std::string unitOf(ItemType type) {
    static const std::map<ItemType, std::string> units{{ItemType::Coins, "Coins"},
                                                       {ItemType::Chips, "Chips"},
                                                       {ItemType::Keys, "Keys"},
                                                       {ItemType::Power, "Powers"},
                                                       {ItemType::Gems, "Gems"}};
    const auto found = units.find(type);
    return found == units.end() ? std::string() : found->second;
}

Value prerequisitesOf(const Item& item) {
    if (item.type == ItemType::Frame && item.collection != 0)
        return object({{"collection", arrayOf(std::array{item.collection})}});
    return item.level > 0 ? object({{"lvl", item.level}}) : Json::arrayValue;
}

Value describeShopEntry(const Item& item, Json::ArrayIndex order) {
    const int price = item.price ? item.price->amount : 0;
    return object({{"iid", item.id},
                   {"order", order},
                   {"shop", item.price.has_value()},
                   {"price_type", item.price ? static_cast<int>(item.price->type) : 0},
                   {"price", price},
                   {"ori_price", price},
                   {"amount", item.contents.amount},
                   {"ori_amount", item.usualAmount},
                   {"tag", item.tag},
                   {"unit", unitOf(item.type)}});
}

Value describeProduct(Call& call, const Product& product) {
    const Player newcomer;
    const Player& player = call.optionalPlayer() != nullptr ? *call.optionalPlayer() : newcomer;
    const bool combo = product.type == ItemType::Combo;
    const bool promoted = isPromoted(call.context, product);
    const Bundle contents = contentsOf(call.context, product);
    Value entry = object({{"id", product.storeId},
                          {"ref_id", product.id},
                          {"type", static_cast<int>(product.type)},
                          {"name", product.name},
                          {"unit", unitOf(product.type)},
                          {"ori_amount", combo ? 1 : product.contents.at(0).amount},
                          {"amount", combo ? 1 : contents.at(0).amount},
                          {"tag", promoted ? fmt::format("{}%_more", call.catalogue.promotionPercent) : product.tag},
                          {"lock", player.level < product.level || player.purchases < product.purchases},
                          {"shop", !product.hidden}});
    if (combo)
        entry["content"] = describeAll(contents);
    if (product.level > 0)
        entry["prereq"]["lvl"] = product.level;
    if (product.purchases > 0)
        entry["prereq"]["txn_cnt"] = product.purchases;
    return entry;
}

} // namespace

Value items(Call& call, const Arguments& arguments) {
    return arrayOf(call.catalogue.items, [&](const Item& item) {
        if (!isWanted(arguments, item.type))
            return Value();
        return object({{"iid", item.id},
                       {"name", item.name},
                       {"desc", ""},
                       {"type", static_cast<int>(item.type)},
                       {"in_chest", item.inChests()},
                       {"in_th_mode", item.type == ItemType::Treasure},
                       {"allow_gift", item.giftable},
                       {"room_id", item.room},
                       {"room_status", item.rarity == Rarity::Legendary ? 1 : 0},
                       {"prereq", prerequisitesOf(item)}});
    });
}

Value shopItems(Call& call, const Arguments& arguments) {
    // Items that are not for sale are listed too, since the client takes its order of display from here.
    std::map<ItemType, Value> groups;
    for (const Item& item : call.catalogue.items) {
        if (isWanted(arguments, item.type)) {
            Value& group = groups[item.type];
            group.append(describeShopEntry(item, group.size() + 1));
        }
    }
    return arrayOf(groups, [](const auto& group) {
        return object({{"item_type", static_cast<int>(group.first)}, {"item_list", group.second}});
    });
}

Value upsellItems(Call& call, const Arguments& arguments) {
    return arrayOf(call.catalogue.upsellItems, [&](int id) {
        return isWanted(arguments, call.catalogue.item(id).type) ? object({{"iid", id}}) : Value();
    });
}

Value products(Call& call, const Arguments& arguments) {
    return arrayOf(call.catalogue.products, [&](const Product& product) {
        return isWanted(arguments, product.type) ? describeProduct(call, product) : Value();
    });
}

Value promotions(Call& call, const Arguments&) {
    Value list(Json::arrayValue);
    if (call.context.conditions.promotion) {
        list.append(object({{"image", call.catalogue.promotionImage},
                            {"type", static_cast<int>(call.catalogue.promotedType)},
                            {"end_ts", call.context.midnight()}}));
    }
    return list;
}

Value specialOffers(Call& call, const Arguments& arguments) {
    Value list(Json::arrayValue);
    const Product* product = call.catalogue.findProduct(call.catalogue.offerProduct);
    if (call.context.conditions.specialOffer && product != nullptr && isWanted(arguments, product->type) &&
        !hasBought(call.context, call.player(), *product)) {
        list.append(object(
            {{"pid", product->storeId}, {"offer_id", call.catalogue.offerId}, {"end_ts", call.context.midnight()}}));
    }
    return list;
}

} // namespace server::blocks
