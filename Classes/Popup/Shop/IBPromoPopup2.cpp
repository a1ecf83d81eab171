/*
 * Shows one special offer, drawn from the offer's downloaded folder or else from a packaged one,
 * and buys it on a tap. `init` must settle the folder first, since the layout, the pictures and
 * the product all depend on it. The purchase itself runs through `_buyer`, which opens its
 * messages on this popup.
 */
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
    // The id is padded to five digits: offer 42 is looked for in "special_offer/00042".
    useDownloadedFolder(fmt::format("{}/special_offer/{:05}", PromoUtils::mediaFolder(), offerId));
    _layout = readOfferLayout(readLayout("meta.plist"));
    if (_layout.empty) {
        usePackagedFolder("combo-popup");
        _layout = readOfferLayout(readLayout("meta.plist"));
    }
    // The packaged pictures show one offer only, and that is what a tap on them must buy.
    _productId = isPackaged() ? Settings::current().packageId + ".specialitem1" : productId;

    if (!addPictures())
        return false;
    addCountdown(_layout.countdown, endTime);
    addCloseButton({165, 124});
    // Without this, the buyer would put its messages on the topmost parent instead.
    _buyer.setPopupParent(this);
    return true;
}

bool IBPromoPopup2::addPictures() {
    // A layout may do without a background, but then `onTouchEnded` has no area to test and
    // ignores the taps.
    if (_layout.background) {
        _background = addPicture(*_layout.background, {});
        if (!_background)
            return false;
    }
    if (const std::optional<PromoPicture>& price = _layout.price) {
        // The price picture exists per currency: a file entry "price_" and the currency "USD" give
        // "price_USD.png".
        const std::string name = price->file + PromoUtils::userCurrency() + ".png";
        engine::log("IBPromoPopup2::init path :%s", name);
        if (!addPicture(name, price->position))
            return false;
    }
    const std::optional<PromoPicture>& offer = _layout.offer;
    // A layout without an offer picture counts as success.
    return !offer || addPicture(offer->file, offer->position);
}

void IBPromoPopup2::onTouchEnded(const Touch& touch) {
    // `_touchReady` is set by `onFinishPopup`, so a tap while the popup is still opening buys
    // nothing.
    if (!_touchReady || !_background || !_background->containsWorldPoint(touch.location))
        return;
    GAHelper::trackAction("combo-popup", "click", _productId);
    _buyer.popShopItem(_productId);
}

// Reads the position from `_layout`, so it has an effect only after `init`, and only if the layout
// has a label. The text looks like "END BY Sunday 18:30:00".
void IBPromoPopup2::setPromoEndTime(std::int64_t endTime) {
    const std::string text = fmt::format("END BY {:%A %H:%M:%S}", fmt::localtime(endTime));
    auto* label = _layout.label ? BitmapLabel::create(text, "ag_book_26_o2_blue.fnt") : nullptr;
    if (!label)
        return;
    label->setPosition(*_layout.label);
    _popupContainerLayer->addChild(label);
}
