#include "Popup/Shop/IBPromoPopup2.h"

#include "Popup/Shop/PromoUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Value.h"

using namespace engine;

IBPromoPopup2* IBPromoPopup2::create(int offerId, const std::string& productId, std::int64_t endTime) {
    return make<IBPromoPopup2>(offerId, productId, endTime);
}

bool IBPromoPopup2::init(int offerId, const std::string& productId, std::int64_t endTime) {
    if (!initAdMedia())
        return false;
    useDownloadedFolder(fmt::format("{}/special_offer/{:05}", PromoUtils::mediaFolder(), offerId));
    Value layout = readLayout("meta.plist");
    if (layout.asDictionary().empty()) {
        usePackagedFolder("combo-popup");
        layout = readLayout("meta.plist");
    }
    // The packaged pictures show one offer only, and that is what a tap on them must buy.
    _productId = isPackaged() ? Settings::current().packageId + ".specialitem1" : productId;

    if (!addPictures(layout))
        return false;
    addCountdown(layout["countdown-label"], endTime);
    addCloseButton({165, 124});
    _buyer.setPopupParent(this);
    return true;
}

bool IBPromoPopup2::addPictures(const Value& layout) {
    if (layout.contains("background")) {
        _background = addPicture(layout["background"]["file"].asString(), {});
        if (!_background)
            return false;
    }
    if (const Value& price = layout["price"]; !price.isNull()) {
        const std::string name = price["file"].asString() + PromoUtils::userCurrency() + ".png";
        engine::log("IBPromoPopup2::init path :%s", name);
        if (!addPicture(name, positionIn(price)))
            return false;
    }
    const Value& offer = layout["offer"];
    return offer.isNull() || addPicture(offer["file"].asString(), positionIn(offer));
}

void IBPromoPopup2::onTouchEnded(const Touch& touch) {
    if (!_touchReady || !_background || !_background->containsWorldPoint(touch.location))
        return;
    GAHelper::trackAction("combo-popup", "click", _productId);
    _buyer.popShopItem(_productId);
}
