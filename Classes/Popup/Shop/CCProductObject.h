#pragma once

#include "Services/Model/ItemType.h"
#include "engine/core/Ref.h"

#include <string>

struct AppStoreItem;
struct Item;

/// What a tile of the shop sells: a store product, or an item that is bought with a currency or asked from friends.
class CCProductObject final : public engine::Ref {
public:
    /// The price text of a product for which the store has named none.
    static constexpr const char* unknownPrice = "!!";

    [[nodiscard]] static CCProductObject* create(const AppStoreItem& row);
    [[nodiscard]] static CCProductObject* create(const Item& item, const std::string& description);
    bool init() { return true; }

    [[nodiscard]] bool hasPrice() const { return priceText != unknownPrice; }
    /// The catalogue's present record of an in-game item; for a store product, the record with the id 0.
    [[nodiscard]] Item item() const;
    /// Words the description of a store product.
    void describe(int amount, const char* units);

    std::string productId; ///< The store's id, or an in-game item's id in decimal.
    std::string unit;
    std::string description; ///< The label of its analytics events.
    std::string currency;
    std::string priceText;
    std::string tag; ///< Names its badge.
    bool inGame = false;
    float price = 0;
    std::string name;
    ItemType productType = ItemType::None;
    std::string campaignUrl; ///< The link of a cross-promotion product.
};
