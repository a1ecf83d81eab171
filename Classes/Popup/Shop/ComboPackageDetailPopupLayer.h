#pragma once

#include "Popup/Popup.h"
#include "Services/Model/Reward.h"

struct AppStoreItem;

/// A combo package as its details show it.
struct IAPItem final {
    bool locked = false;
    bool returningCustomers = false; ///< Only for players who have paid before.
    std::vector<Reward> entries;
    std::string name;
};

/// Lists what a combo package holds. A tap on it closes it.
class ComboPackageDetailPopupLayer final : public Popup {
public:
    /// Null when the product is not in the catalogue or holds nothing.
    [[nodiscard]] static ComboPackageDetailPopupLayer* create(const std::string& productId);
    using Popup::init;
    bool init(const std::string& productId);

    static void fillInIAPItemFromAppStoreItem(IAPItem& item, const AppStoreItem& row);

private:
    void addRows(const std::vector<Reward>& entries);
    /// Gives the node's right edge.
    float place(engine::Node* node, engine::Vec2 position, engine::Vec2 anchor = {0.5F, 0.5F});
};
