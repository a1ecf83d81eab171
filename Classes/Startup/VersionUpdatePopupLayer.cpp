/*
 * Offers a newer version and opens the address where the player can get it. The close button
 * starts hidden, so the offer is binding until a caller shows the button through
 * setCloseButtonVisible().
 */
#include "Startup/VersionUpdatePopupLayer.h"

#include "Services/PlayerState/Keys.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Settings.h"
#include "Startup/UpdateOfferOpener.h"

bool VersionUpdatePopupLayer::init() {
    bind("_descLabel", _descLabel);
    bind("_closebtn", _closebtn);
    onMenu("VersionUpdatePopupLayer::updateNowButtonTapped", &VersionUpdatePopupLayer::updateNowButtonTapped,
           Sound::Click);
    onMenu("VersionUpdatePopupLayer::closeButtonTapped", &VersionUpdatePopupLayer::closeButtonTapped);
    if (!Popup::init() || !addCCBNode("ccbi/VersionUpdatePopupLayer.ccbi"))
        return false;
    // Has to follow the load, which fills _closebtn.
    setCloseButtonVisible(false);
    return true;
}

void VersionUpdatePopupLayer::updateNowButtonTapped() {
    // No address is stored when the popup shows because the databases could not be put in place.
    const std::string address = Keys::latestAppUrl.get();
    MobileGame::InternetUtils::openUrl(address.empty() ? Settings::current().storeLink : address);
}

void VersionUpdatePopupLayer::closeButtonTapped() {
    // The parent is read before removePopup(). Over any other screen the cast gives null and the
    // popup merely closes.
    if (auto* loading = dynamic_cast<UpdateOfferOpener*>(getParent())) {
        // The offer is withdrawn first, so that the next step no longer finds it pending.
        loading->setOptionalEnable(false);
        loading->goToNextStep();
    }
    removePopup();
}
