#pragma once

#include "Popup/Shop/PackagePopupLayer.h"

/// The waiting room's small shop of reward multipliers. It takes the catalogue as it is, and sells nothing while a
/// multiplier is running.
class DoublePayoutPopupLayer final : public PackagePopupLayer {
public:
    DoublePayoutPopupLayer() : PackagePopupLayer("167102.png") {}

    [[nodiscard]] static DoublePayoutPopupLayer* create() { return engine::make<DoublePayoutPopupLayer>(); }
    bool init() override;

private:
    void loadProductList() override;
    void createProductListView(ItemType type) override;
    ShopPackageNode* createNodeForShop(const AppStoreItem& row, CCProductObject* product) override;
    void addTile(ShopPackageNode* tile) override;

    void clickBuy(engine::Node* sender) override;
    void buyButtonTapped(const CCProductObject& product);
    void buyItemCallback(const ApiResponse& reply) override;
    void buyItemErrorCallback(const ApiResponse& reply) override;
};
