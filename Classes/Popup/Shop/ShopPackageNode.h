#pragma once

#include "CCExtensions/SlideLayerAwareNode.h"
#include "GameLayer.h"

namespace engine {
class BitmapLabel;
class MenuItem;
class Sprite;
} // namespace engine

class CCProductObject;

/// The tile of one package: its picture, amount, bonus and badge, over a button with the price. The tile and that
/// button both carry the product as their user object.
class ShopPackageNode final : public GameLayer, public SlideLayerAwareNode {
public:
    enum class BuyType { Store = 1, InGame = 2, Ask = 3, Install = 4, Dimmed = 5, Locked = 6 };

    struct Package final {
        std::string image;
        std::string defaultImage;
        std::string text;
        int oriAmount = 0;
        int amount = 0; ///< Shown as a bonus when it exceeds `oriAmount`.
        std::string cost;
        BuyType buyType = BuyType::Store;
    };

    [[nodiscard]] static ShopPackageNode* create(const Package& package, Handler onBuy, CCProductObject* product);
    [[nodiscard]] static ShopPackageNode* createForComboPackage(const Package& package, Handler onBuy,
                                                                CCProductObject* product,
                                                                std::function<void()> onMoreInfo);
    using GameLayer::init;
    bool init(const Package& package, Handler onBuy, CCProductObject* product);

    /// The frame of a tag's badge; empty for a tag that has none.
    [[nodiscard]] static std::string badgeFor(const std::string& tag);

    void setPackageImg(const std::string& name, const std::string& fallback);
    void setPackageString(const std::string& text);
    void setPackageTag(const std::string& tag);
    void setDiscountPackage(int oriAmount, int amount);
    void setCostString(const std::string& text);
    void setBuyType(BuyType type);
    void setBuyButtonCallbackHandler(Handler onBuy);
    void changeBtnIcon(const std::string& frameName);
    /// To the golden frame of the special offers.
    void changePackageBG();

    [[nodiscard]] bool isLocked() const { return _locked; }
    void setEnabled(bool enabled) override;

private:
    void moreInfoButtonTapped();

    engine::RefPtr<engine::Sprite> _itemBg;
    engine::RefPtr<engine::Sprite> _packageImg;
    engine::RefPtr<engine::BitmapLabel> _packageString;
    engine::RefPtr<engine::BitmapLabel> _discountPackageString;
    engine::RefPtr<engine::Sprite> _discountLineSprite;
    engine::RefPtr<engine::Sprite> _tagImg;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<engine::MenuItem> _buyButton;
    engine::RefPtr<engine::Sprite> _lockSprite; ///< On the buy button: a padlock, or the price's currency.
    engine::RefPtr<engine::TrueTypeLabel> _costString;
    engine::RefPtr<engine::MenuItem> _moreInfoButton;
    std::function<void()> _onMoreInfo;
    bool _locked = false;
};
