#pragma once

#include "Popup/Shop/PackagePopupLayer.h"

/// The shop's page of wildcards, reward multipliers, unlimited cards and combo packages.
class SpecialPackagePopupLayer final : public PackagePopupLayer {
public:
    SpecialPackagePopupLayer();
    ~SpecialPackagePopupLayer() override;

    [[nodiscard]] static SpecialPackagePopupLayer* createForShopPopup();
    bool init() override;

    /// True once after a combo package, whose purchase may lock or unlock others.
    [[nodiscard]] bool needRefreshTab() { return std::exchange(_needsRefresh, false); }

private:
    void loadProductList() override;
    ShopPackageNode* createNodeForShop(const AppStoreItem& row, CCProductObject* product) override;
    ShopPackageNode* createComboNode(ShopPackageNode::Package package, CCProductObject* product);
    void showNextDescText();
    void showMoreInfoPopup(const std::string& productId);

    void clickBuy(engine::Node* sender) override;
    void doBuy(const CCProductObject& product);
    void buyButtonTapped(const CCProductObject& product);
    void purchaseFinish() override;

    engine::RefPtr<engine::Node> _descTexts; ///< Its tag is that of the child whose turn is next.
    engine::RefPtr<engine::BitmapLabel> _descriptionText;
    bool _needsRefresh = false;
};
