#include "Popup/Shop/IBPromoPopup2.h"

#include "Popup/Shop/PromoUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/chrono.h>

using namespace engine;

IBPromoPopup2* IBPromoPopup2::create(int offerId, const std::string& productId, std::int64_t endTime) {
    return make<IBPromoPopup2>(offerId, productId, endTime);
}

bool IBPromoPopup2::init(int offerId, const std::string& productId, std::int64_t endTime) {
    if (!initAdMedia())
        return false;
    useDownloadedFolder(fmt::format("{}/special_offer/{:05}", PromoUtils::mediaFolder(), offerId));
    _layout = readLayout("meta.plist");
    if (_layout.asDictionary().empty()) {
        usePackagedFolder("combo-popup");
        _layout = readLayout("meta.plist");
    }
    // The packaged pictures show one offer only, and that is what a tap on them must buy.
    _productId = isPackaged() ? Settings::current().packageId + ".specialitem1" : productId;

    if (!addPictures())
        return false;
    addCountdown(_layout["countdown-label"], endTime);
    addCloseButton({165, 124});
    _buyer.setPopupParent(this);
    return true;
}

bool IBPromoPopup2::addPictures() {
    if (_layout.contains("background")) {
        _background = addPicture(_layout["background"]["file"].asString(), {});
        if (!_background)
            return false;
    }
    if (const Value& price = _layout["price"]; !price.isNull()) {
        const std::string name = price["file"].asString() + PromoUtils::userCurrency() + ".png";
        engine::log("IBPromoPopup2::init path :%s", name);
        if (!addPicture(name, positionIn(price)))
            return false;
    }
    const Value& offer = _layout["offer"];
    return offer.isNull() || addPicture(offer["file"].asString(), positionIn(offer));
}

void IBPromoPopup2::onTouchEnded(const Touch& touch) {
    if (!_touchReady || !_background || !_background->containsWorldPoint(touch.location))
        return;
    GAHelper::trackAction("combo-popup", "click", _productId);
    _buyer.popShopItem(_productId);
}

void IBPromoPopup2::setPromoEndTime(std::int64_t endTime) {
    const std::string text = fmt::format("END BY {:%A %H:%M:%S}", fmt::localtime(endTime));
    auto* label = _layout.contains("label") ? BitmapLabel::create(text, "ag_book_26_o2_blue.fnt") : nullptr;
    if (!label)
        return;
    label->setPosition(positionIn(_layout["label"]));
    _popupContainerLayer->addChild(label);
}
