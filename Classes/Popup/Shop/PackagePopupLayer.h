#pragma once

#include "Popup/Popup.h"
#include "Popup/Shop/LackItemAlert.h"
#include "Popup/Shop/ShopPackageNode.h"
#include "Services/Model/Item.h"

class ShopPopupLayer;
class SlideLayer;
struct AppStoreItem;

/// Base of the shop's pages. It brings the lists and the store's prices up to date, makes tiles of them, and carries
/// out the purchases that the page's tap handlers decide on.
class PackagePopupLayer : public Popup, public ProductDelegate, public StoreBuyer, public PopupCallbackDelegate {
public:
    /// Where a page's tiles slide, and where the first of them stands.
    struct SlideArea final {
        int x = 82;
        int width = 414;
        float firstTileX = 85;
    };

    ~PackagePopupLayer() override;

    /// Says that the player came here for lack of what the page sells.
    virtual void showNotEnoughMessage() {}

    /// The shop that shows the page among its tabs tells it so before it adds it.
    void setShop(ShopPopupLayer* shop);

    void receiveProduct() override;
    void registerWithTouchDispatcher() override;
    void cleanup() override;

protected:
    explicit PackagePopupLayer(std::string defaultImage);

    /// Reads the scene file and shows the loading indicator, which stays until the tiles stand or cannot be had.
    bool initPage(const std::string& sceneFile);
    void addSlideLayer(const SlideArea& area);
    /// Null for a page that stands alone.
    [[nodiscard]] ShopPopupLayer* shop() const { return _shop.get(); }
    /// Where the page's popups go, so that they cover the shop's tabs too.
    [[nodiscard]] Popup* host();

    // Filling the page.

    void refreshShopItemListFromServer();
    virtual void loadProductList() = 0;
    /// False while the prices are awaited; `loadProductList` is then called again.
    bool loadProductListParam(ItemType type);
    virtual void createProductListView(ItemType type);
    /// The tile of a store product; null leaves the product out.
    [[nodiscard]] virtual ShopPackageNode* createNodeForShop(const AppStoreItem& row, CCProductObject* product) = 0;
    /// The usual look of such a tile, for the page to adjust.
    [[nodiscard]] ShopPackageNode::Package packageOf(const AppStoreItem& row, const CCProductObject& product) const;
    [[nodiscard]] ShopPackageNode* createNodeForShopItem(const Item& item, const std::string& amountText,
                                                         Handler onBuy) const;
    virtual void addTile(ShopPackageNode* tile);
    void finishProductList();

    // Buying.

    /// The sender, a tile or its button, carries the product.
    virtual void clickBuy(engine::Node* sender) = 0;
    /// False, after the shortage alert, when the item costs more of that currency than the player has.
    bool checkBalance(const Item& item, ItemType currency);
    [[nodiscard]] static ApiRequest buyRequest(const Item& item);
    /// False, and nothing is sent, while an earlier request is unanswered.
    bool postBuyRequest(const ApiRequest& request);
    virtual void buyItemCallback(const ApiResponse& reply);
    virtual void buyItemErrorCallback(const ApiResponse& reply);
    void unlockServerReq();
    /// False, after a message, when the store has named no price for the product.
    bool buyFromStore(const CCProductObject& product);
    /// After a store purchase has been credited.
    virtual void purchaseFinish();

    /// Whether the loading indicator is on for something that only this page will hear the end of.
    [[nodiscard]] virtual bool isWaiting() const { return _filling || !_serverReqUnlocked; }

private:
    void refreshShopItemListFromServerDataCallback(const ApiResponse& reply);
    void refreshShopItemListDone() { loadProductList(); }
    void showPurchaseSuccess(const Message& message) final;
    void showPurchaseProblem(const Message& message) final;

    std::string _defaultImage;
    DelegateSlot<ShopPopupLayer> _shop;
    engine::RefPtr<SlideLayer> _slideLayer;
    LackItemAlert _lackItemAlert;
    bool _filling = true;
    bool _pricesReady = false;
    bool _serverReqUnlocked = true;
};
