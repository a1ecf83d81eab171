#pragma once

#include "Popup/Shop/PackagePopupLayer.h"
#include "Services/Bridges/FBDelegates.h"

namespace engine {
class Label;
}

struct CurrencyPage;

/// A page that sells one currency: for money, for another currency, or as a gift that friends are asked for.
/// `CurrencyPage` holds the differences between such pages.
class CurrencyPackagePopupLayer : public PackagePopupLayer, public FBGraphAPIDelegate {
public:
    ~CurrencyPackagePopupLayer() override;

    /// As a page of the shop.
    bool init() override;

    void showNotEnoughMessage() override;
    void fbDidSendRequest() override;
    void fbFailedSendRequest() override;

protected:
    explicit CurrencyPackagePopupLayer(ItemType currency);

    bool initWithScene(const std::string& sceneFile, bool giftsAllowed);
    virtual void showBalance();

    [[nodiscard]] virtual ApiRequest requestFor(const Item& item) const { return buyRequest(item); }
    void buyItemCallback(const ApiResponse& reply) override;
    void buyItemErrorCallback(const ApiResponse& reply) override;
    void purchaseFinish() override;

private:
    void loadProductList() override;
    ShopPackageNode* createNodeForShop(const AppStoreItem& row, CCProductObject* product) override;
    [[nodiscard]] bool isWaiting() const override { return _asking || PackagePopupLayer::isWaiting(); }

    void closeButtonTapped();
    void clickBuy(engine::Node* sender) override;
    void buyButtonTapped(engine::Node* sender);
    void followCampaign(const CCProductObject& product);
    void facebookRequest(const Item& item);
    /// Logs the line after the class's name, on the pages that log.
    void note(const std::string& line) const;

    const CurrencyPage& _page;
    engine::RefPtr<engine::Label> _balanceLabel;
    engine::RefPtr<engine::Label> _descriptionText;
    engine::RefPtr<engine::Node> _iconSprite;
    int _askedItemId = 0;
    bool _asking = false;
    bool _giftsAllowed = true;
    bool _showsShortage = false;
};
