/*
 * Shows the picture of a sale with a countdown, a drawn button and a close button, placed by a
 * layout file that is named after the picture. Downloaded media are preferred, and a packaged
 * picture stands in when the named one is not there. A tap opens the shop on the tab for the type
 * given to `setPromoItemType`, so that has to be set before the player can tap.
 */
#include "Popup/Shop/IBPromoPopup.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Shop/PromoUtils.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Bridges/GAHelper.h"
#include "engine/text/BitmapLabel.h"

#include <filesystem>

using namespace engine;

IBPromoPopup* IBPromoPopup::create(const std::string& imageName, std::int64_t endTime) {
    return make<IBPromoPopup>(imageName, endTime);
}

bool IBPromoPopup::init(const std::string& imageName, std::int64_t endTime) {
    if (!initAdMedia())
        return false;
    std::filesystem::path image = imageName;
    const std::filesystem::path folder = PromoUtils::mediaFolder() + "/promo";
    useDownloadedFolder(folder);
    if (hasFile(imageName)) {
        // The name may contain a folder. For "spring/sale.png" the media folder becomes
        // "promo/spring", and the later steps ask for "sale.png" and "sale.png.plist" there.
        useDownloadedFolder((folder / image).parent_path());
    } else {
        usePackagedFolder("promo-popup");
        image = "promo.png";
    }

    const SaleLayout layout = readSaleLayout(readLayout(image.filename().string() + ".plist"));
    if (!addPicture(image.filename(), {}) || !addCountdown(layout.countdown, endTime) || !addDrawnButton(layout.button))
        return false;
    addCloseButton({165, 120});
    return true;
}

bool IBPromoPopup::addDrawnButton(const SaleLayout::Button& button) {
    if (button.background && !addPicture(*button.background, button.position))
        return false;
    // Only a missing background makes the popup fail; a caption that cannot be made is left out.
    if (auto* caption = BitmapLabel::create(button.text, "ag_book_32_s_grey.fnt")) {
        caption->setPosition(button.position);
        _popupContainerLayer->addChild(caption);
    }
    return true;
}

void IBPromoPopup::onTouchEnded(const Touch& /*touch*/) {
    GAHelper::trackAction("upsell", "click");
    MediaUtils::playEffect("click.mp3");
    openPopup(ShopPopupLayer::create(getShopTagBtItemType(_promoItemType)), this, 2, this);
}
