/*
 * Fills a tile's scene with a package's picture, texts, badge and price, and dresses its buy
 * button according to the buy type. init binds the scene's members, loads the scene and then runs
 * the setters, which can also be called later to change a finished tile. The setters write to the
 * bound members directly, so they need an init that succeeded. The lock state comes from
 * setBuyType alone, while setEnabled switches the whole menu.
 */
#include "Popup/Shop/ShopPackageNode.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/SlideLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/CCProductObject.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

using namespace engine;
using BuyType = ShopPackageNode::BuyType;

namespace {

constexpr ButtonLook blue{"btn2_s1_blue.png", "btn2_s1_blue_press.png"};
constexpr ButtonLook dim{"btn2_s1_dim.png", "btn2_s1_dim_press.png"};
constexpr float discountLineShift = 4;
/// The price is centred in what the icon leaves of the button.
constexpr float costShiftForIcon = 8;

struct BuyLook final {
    BuyType type;
    ButtonLook button;
    bool icon;
    const char* caption; ///< In place of the price.
};

// Store has no row, so setBuyType leaves the button as it is and the price stays. Dimmed and
// Locked look alike, but only Locked also disables the button.
constexpr BuyLook buyLooks[] = {
    {BuyType::InGame, blue, true, nullptr},     {BuyType::Ask, blue, false, "Ask"},
    {BuyType::Install, blue, false, "INSTALL"}, {BuyType::Dimmed, dim, true, nullptr},
    {BuyType::Locked, dim, true, nullptr},
};

} // namespace

ShopPackageNode* ShopPackageNode::create(const Package& package, Handler onBuy, CCProductObject* product) {
    return make<ShopPackageNode>(package, std::move(onBuy), product);
}

ShopPackageNode* ShopPackageNode::createForComboPackage(const Package& package, Handler onBuy, CCProductObject* product,
                                                        std::function<void()> onMoreInfo) {
    ShopPackageNode* tile = create(package, std::move(onBuy), product);
    // The extra handler and its button are set up only once the tile exists; a failed creation is
    // passed on as null.
    if (tile) {
        tile->_onMoreInfo = std::move(onMoreInfo);
        tile->_moreInfoButton->setVisible(true);
    }
    return tile;
}

// The product must not be null, as its tag is read here. The names are bound before the scene is
// loaded, which fills them in.
bool ShopPackageNode::init(const Package& package, Handler onBuy, CCProductObject* product) {
    bind("_itemBg", _itemBg);
    bind("_packageImg", _packageImg);
    bind("_packageString", _packageString);
    bind("_discountPackageString", _discountPackageString);
    bind("_discountLineSprite", _discountLineSprite);
    bind("_tagImg", _tagImg);
    bind("_menu", _menu);
    bind("_buyButton", _buyButton);
    bind("_lockSprite", _lockSprite);
    bind("_costString", _costString);
    bind("_moreInfoButton", _moreInfoButton);
    onMenu("ShopPackageNode::moreInfoButtonTapped", &ShopPackageNode::moreInfoButtonTapped);
    if (!initWithCCB("ccbi/ShopPackageNode.ccbi"))
        return false;

    // Taps beside the buttons, and swipes, belong to whatever holds the tile.
    setTouchEnabled(false);
    setContentSize(getCCBLayer()->getContentSize());
    // The background moves from the scene's layer to the tile itself, behind the rest, and gets
    // the tag SlideLayer uses for a face. The member's reference keeps it alive between the two
    // parents.
    _itemBg->removeFromParent();
    addChild(_itemBg, -1, SlideLayer::faceTag);

    setPackageImg(package.image, package.defaultImage);
    setPackageString(package.text);
    setPackageTag(product->tag);
    setDiscountPackage(package.oriAmount, package.amount);
    setCostString(package.cost);
    // Has to follow setCostString, because a caption such as "Ask" overwrites the price.
    setBuyType(package.buyType);
    setBuyButtonCallbackHandler(std::move(onBuy));
    _buyButton->setUserObject(product);
    setUserObject(product);
    return true;
}

std::string ShopPackageNode::badgeFor(const std::string& tag) {
    if (tag == "best_value")
        return "bestvalue.png";
    // Steps by 5 up to 100, then by 50: 5, 10 and so on to 95, 100, 150, 200. Thus "5%_more" gives
    // 05.png and "150%_more" gives 150.png, while "7%_more" and "110%_more" have no badge.
    for (int percent = 5; percent <= 200; percent += percent < 100 ? 5 : 50) {
        if (tag == fmt::format("{}%_more", percent))
            return fmt::format("{:02}.png", percent);
    }
    return {};
}

void ShopPackageNode::setPackageImg(const std::string& name, const std::string& fallback) {
    CommonUtils::spriteSetTextureFromName(_packageImg, name, fallback, true);
}

void ShopPackageNode::setPackageString(const std::string& text) {
    _packageString->setString(text);
}

void ShopPackageNode::setPackageTag(const std::string& tag) {
    CommonUtils::spriteSetSpriteFrame(_tagImg, badgeFor(tag));
}

void ShopPackageNode::setDiscountPackage(int oriAmount, int amount) {
    const bool bonus = amount > oriAmount;
    _discountPackageString->setVisible(bonus);
    _discountLineSprite->setVisible(bonus);
    if (!bonus)
        return;

    // The new amount stands under the old one, which begins the package's text and is struck out.
    _discountPackageString->setString(std::to_string(amount));
    const float width = _discountPackageString->getTextSize().width;
    // Lines up the left edges, given centred anchors: a text 80 wide at x 100 begins at 60, so an
    // amount 40 wide goes to x 80.
    const float x = _packageString->getPositionX() - _packageString->getTextSize().width / 2 + width / 2;
    _discountPackageString->setPositionX(x);
    _discountLineSprite->setPositionX(x + discountLineShift);
    _discountLineSprite->setScaleX((width + discountLineShift) / _discountLineSprite->getContentSize().width);
    // The anchor takes back the shift in position, so the line stays centred on the amount. With x
    // 80 and width 40 it is 44 wide and runs from 58 to 102, 2 beyond the amount on each side.
    _discountLineSprite->setAnchorPoint({0.5F + discountLineShift / (width + discountLineShift), 0.5F});
}

void ShopPackageNode::setCostString(const std::string& text) {
    _costString->setString(text);
}

void ShopPackageNode::setBuyType(BuyType type) {
    const BuyLook* look = std::ranges::find(buyLooks, type, &BuyLook::type);
    if (look == std::end(buyLooks))
        return;

    _buyButton->setNormalImage(look->button.normal);
    _buyButton->setPressedImage(look->button.pressed);
    // A disabled button keeps its normal picture, so a locked one shows the dim frame.
    _buyButton->setDisabledImage(look->button.normal);
    _locked = type == BuyType::Locked;
    _buyButton->setEnabled(!_locked);
    _lockSprite->setVisible(look->icon);
    // Only InGame sets the icon here; Dimmed and Locked show whatever frame the sprite already
    // has.
    if (type == BuyType::InGame)
        changeBtnIcon("coin.png");
    if (look->caption)
        setCostString(look->caption);
    if (look->icon) {
        const float width = _buyButton->getContentSize().width;
        _costString->setPositionX(width / 2 + costShiftForIcon);
        // On a button 100 wide the price is centred at 58 and shrinks to fit 68, so it spans 24 to
        // 92 and leaves the left 24 to the icon.
        _costString->setShrinkWidth(width - 4 * costShiftForIcon);
    }
}

void ShopPackageNode::setBuyButtonCallbackHandler(Handler onBuy) {
    _buyButton->setCallback(std::move(onBuy));
}

void ShopPackageNode::changeBtnIcon(const std::string& frameName) {
    CommonUtils::spriteSetSpriteFrame(_lockSprite, frameName);
}

void ShopPackageNode::changePackageBG() {
    CommonUtils::spriteSetSpriteFrame(_itemBg, "item_frame8.png");
}

void ShopPackageNode::setEnabled(bool enabled) {
    // Leaves _locked and the buy button's own enabled state as setBuyType set them.
    _menu->setEnabled(enabled);
}

void ShopPackageNode::moreInfoButtonTapped() {
    // Empty unless the tile came from createForComboPackage, and calling an empty function would
    // throw.
    if (_onMoreInfo)
        _onMoreInfo();
}
