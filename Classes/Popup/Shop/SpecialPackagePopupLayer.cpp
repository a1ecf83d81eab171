/*
 * Fills the shop's page of special offers and carries out its purchases. loadProductList() adds
 * tiles for in-game items beside those of the store, and a tap on a tile leads to clickBuy(),
 * which checks the lock, the balance and a boost already running. doBuy() then parts the ways:
 * in-game items are requested from the server by buyButtonTapped(), the rest go to the store.
 * _needsRefresh remembers a combo purchase from doBuy() until the shop asks for it through
 * needRefreshTab().
 */
#include "Popup/Shop/SpecialPackagePopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/ComboPackageDetailPopupLayer.h"
#include "Popup/Shop/RunningBoost.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace {

constexpr float descriptionSeconds = 5;
// Indexed by the tag of the child of _descTexts that is shown at the same time, so the order here
// must follow the tags in the layout.
constexpr std::array descriptions = {
    "The Wildcard allows you to freely daub any cell on your game card.",
    "Double your payout for a limited time with the Reward Multiplier.",
    "The Unlimited Card lets you play Bingo without using Chips!",
};

constexpr std::pair<ItemType, const char*> buyActions[] = {
    {ItemType::Wildcard, "buy-wildcard"},
    {ItemType::RewardMultiplier, "buy-multiplier"},
    {ItemType::UnlimitedCard, "buy-unlimited-card"},
};

// Types without an entry in buyActions, such as combo packages, are not reported.
void trackPurchase(const CCProductObject& product) {
    for (const auto& [type, action] : buyActions) {
        if (type == product.productType)
            GAHelper::trackAction("shop", action, product.productId);
    }
}

/// What a locked combo shows in place of its price.
std::string lockText(const std::vector<Prereq>& prereqs, const std::string& price) {
    // The first prerequisite of either kind decides, in list order. A level of 12 gives "Lv 12"
    // even if a purchase count follows; with neither kind in the list, the price stays.
    for (const Prereq& prereq : prereqs) {
        if (prereq.type == PrereqType::Level)
            return fmt::format("Lv {}", prereq.value);
        if (prereq.type == PrereqType::PurchaseCount)
            return "SPECIAL";
    }
    return price;
}

} // namespace

SpecialPackagePopupLayer::SpecialPackagePopupLayer() : PackagePopupLayer("167102.png") {}

SpecialPackagePopupLayer::~SpecialPackagePopupLayer() = default;

SpecialPackagePopupLayer* SpecialPackagePopupLayer::createForShopPopup() {
    return make<SpecialPackagePopupLayer>();
}

bool SpecialPackagePopupLayer::init() {
    bind("_descTexts", _descTexts);
    bind("_descriptionText", _descriptionText);
    if (!initPage("ccbi/SpecialPackageShopPopupLayer.ccbi"))
        return false;

    addSlideLayer({});
    refreshShopItemListFromServer();
    // Shows the first description now, as the schedule would leave the page without one for five
    // seconds.
    showNextDescText();
    schedule(&SpecialPackagePopupLayer::showNextDescText, descriptionSeconds);
    GAHelper::trackAction("shop", "open", "specials");
    return true;
}

void SpecialPackagePopupLayer::showNextDescText() {
    // No wildcard is on sale, so its turn goes to the next description.
    const int turn = std::max(_descTexts->getTag(), 1);
    for (Node* child : _descTexts->getChildren())
        child->setVisible(child->getTag() == turn);
    // With three descriptions, turn 1 stores 2, and turn 2 stores (2 + 1) % 3 = 0, which the
    // std::max above lifts back to 1. The display thus alternates between entries 1 and 2.
    _descTexts->setTag((turn + 1) % static_cast<int>(descriptions.size()));
    _descriptionText->setString(descriptions.at(turn));
}

void SpecialPackagePopupLayer::loadProductList() {
    if (!loadProductListParam(ItemType::SpecialOffers))
        return;
    for (const ItemType type : {ItemType::RewardMultiplier, ItemType::UnlimitedCard}) {
        for (const Item& item : DataUtils::getItemsByTypeForShopAndGift(type)) {
            // Items that can be given as gifts get no tile here, and buyButtonTapped() turns them
            // down as well.
            if (!item.allowGift)
                addTile(createNodeForShopItem(item, item.name, handler(&SpecialPackagePopupLayer::clickBuy)));
        }
    }
    finishProductList();
}

ShopPackageNode* SpecialPackagePopupLayer::createNodeForShop(const AppStoreItem& row, CCProductObject* product) {
    product->describe(row.amount, "Specials");
    ShopPackageNode::Package package = packageOf(row, *product);
    // Wildcards keep the text that packageOf() chose.
    if (row.itemType != ItemType::Wildcard)
        package.text = product->name;
    ShopPackageNode* tile =
        row.itemType == ItemType::ComboPackage
            ? createComboNode(package, product)
            : ShopPackageNode::create(package, handler(&SpecialPackagePopupLayer::clickBuy), product);
    // Null when createComboNode() finds that the combo does not belong in the shop.
    if (tile)
        tile->changePackageBG();
    return tile;
}

ShopPackageNode* SpecialPackagePopupLayer::createComboNode(ShopPackageNode::Package package, CCProductObject* product) {
    const AppStoreItem combo = DataUtils::getAppStoreItem(product->productId);
    if (!combo.shop)
        return nullptr;
    // The Locked type goes with the isLocked() test in clickBuy(), which ignores taps on such a
    // tile. The price gives way to the condition for unlocking, if lockText() finds one to show.
    if (combo.lock) {
        package.buyType = ShopPackageNode::BuyType::Locked;
        package.cost = lockText(combo.prereqs, package.cost);
    }
    // The callback runs long after this method has returned, so it holds its own copy of the id
    // instead of the product pointer.
    return ShopPackageNode::createForComboPackage(package, handler(&SpecialPackagePopupLayer::clickBuy), product,
                                                  [this, id = product->productId] { showMoreInfoPopup(id); });
}

void SpecialPackagePopupLayer::showMoreInfoPopup(const std::string& productId) {
    openPopup(ComboPackageDetailPopupLayer::create(productId), host(), 0, shop());
}

void SpecialPackagePopupLayer::clickBuy(Node* sender) {
    // A sender that is not a ShopPackageNode passes this test, since the cast then gives null.
    if (const auto* tile = dynamic_cast<ShopPackageNode*>(sender); tile && tile->isLocked())
        return;
    MediaUtils::playEffect("click.mp3");
    // Held by a counted reference because the purchase may wait for the player's answer to the
    // message below.
    const RefPtr<CCProductObject> product = sender->getUserObject<CCProductObject>();
    if (!checkBalance(product->item(), ItemType::Tokens)) {
        engine::log("Not Enough Gems!");
        return;
    }
    const std::string notice = runningBoostNotice(product->productType);
    // An empty notice means that there is no running boost to replace, so the purchase needs no
    // confirmation.
    if (notice.empty())
        return doBuy(*product);
    // The button's callback holds both the page and the product, so they stay alive even if the
    // player changes tabs or the tile goes away before the answer.
    Message("Payment", notice + " Do you wish to replace it?")
        .button(buttons::btn2S2Green, "Ok", [page = RefPtr(this), product] { page->doBuy(*product); })
        .open(host());
}

void SpecialPackagePopupLayer::doBuy(const CCProductObject& product) {
    if (product.inGame)
        return buyButtonTapped(product);
    // Set before the store is called, so that purchaseFinish() finds it whenever the result
    // arrives. A later store purchase of another type resets it to false.
    _needsRefresh = product.productType == ItemType::ComboPackage;
    showLoading();
    buyFromStore(product);
    trackPurchase(product);
}

void SpecialPackagePopupLayer::buyButtonTapped(const CCProductObject& product) {
    engine::log("SpecialPackagePopupLayer::BuyButtonTapped");
    MediaUtils::playEffect("click.mp3");
    const Item item = product.item();
    // A purchase is tracked only once its request has been posted.
    if (item.allowGift || !postBuyRequest(buyRequest(item)))
        return;
    engine::log("SpecialPackagePopupLayer GAHelper item name :%s", item.name);
    trackPurchase(product);
}

void SpecialPackagePopupLayer::purchaseFinish() {
    PackagePopupLayer::purchaseFinish();
    // The flag is read but left standing, because needRefreshTab() must still find it when the
    // shop decides whether to reload the tab. The zero timestamp marks the package data as never
    // updated, so that it counts as out of date.
    if (_needsRefresh)
        ShopPackageDataUtils::setLastUpdateTs(ShopPackageDataUtils::PackageType::InAppPurchase, 0);
}
