/*
 * Supplies the picture and the store link for advertised apps. A picture comes either from the
 * cross-promotion server or from the downloaded media folder, and both routes scale it to the
 * caller's box in the same way. Opening the store reports the click as well.
 */
#include "Popup/Shop/Campaigns.h"

#include "CCExtensions/URLSprite.h"
#include "KTApp/RVEngine/RVEngineWrap.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Settings.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>

using namespace engine;

namespace campaigns {
namespace {

// Takes the smaller of the two ratios, so the whole picture fits and keeps its proportions: 200 by
// 100 in a box of 100 by 100 is scaled by 0.5. Null passes through, so callers need not check
// first.
Sprite* fitted(Sprite* picture, Size box) {
    if (picture) {
        const Size size = picture->getContentSize();
        picture->setScale(std::min(box.width / size.width, box.height / size.height));
    }
    return picture;
}

/// Without its leading slash.
std::string imagePath(const RVECampaign& campaign) {
    return campaign.targetAppImage.substr(campaign.targetAppImage.starts_with('/') ? 1 : 0);
}

} // namespace

Sprite* servedPicture(const RVECampaign& campaign, Size box) {
    // The separator is added here, which is why imagePath strips the campaign's own leading slash.
    const std::string url = Settings::current().crossPromotionServer + "/" + imagePath(campaign);
    return fitted(MobileGame::URLSprite::createWithUrl(url), box);
}

Sprite* downloadedPicture(const RVECampaign& campaign, Size box) {
    const auto path = FileUtils::pathInside(FileUtils::writableFolder() + "ads_media/xsell", imagePath(campaign));
    // The path is empty when the image name leads outside the media folder; it must be tested
    // before it is dereferenced.
    return path && FileUtils::exists(*path) ? fitted(Sprite::create(*path), box) : nullptr;
}

void openInStore(RVEngineWrap& crossPromotion, const RVECampaign& campaign) {
    // The click is reported before openUrl hands control to the store.
    crossPromotion.sendClickPixel(campaign);
    MobileGame::InternetUtils::openUrl("market://details?id=" + campaign.appStoreId);
}

} // namespace campaigns
