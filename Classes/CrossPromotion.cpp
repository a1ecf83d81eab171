/*
 * Introduces the game to the cross-promotion engine with values from the app delegate and the
 * current settings, and clears a campaign from both places that keep it.
 */
#include "CrossPromotion.h"

#include "AppDelegate.h"
#include "KTApp/RVEngine/RVEngineWrap.h"
#include "MainScene.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/Utils.h"
#include "Services/Settings.h"

namespace crossPromo {

void connect(RVEngineWrap& facade) {
    const Settings& settings = Settings::current();
    facade.initWithAppId(AppDelegate::crossPromotionAppId, settings.applicationKey, settings.crossPromotionServer,
                         MobileGame::Utils::getAppVersion());
}

void forgetCrossSellCampaign() {
    // Without a main scene there is no campaign to clear there, but the cached list is dropped all
    // the same.
    if (MainScene* scene = AppDelegate::getMainScene())
        scene->setRveCampaign({});
    ShopPackageDataUtils::invalidateCacheForRVPlaceId(crossSellPlace);
}

} // namespace crossPromo
