/*
 * Provides what announcement popups have in common: loading the scene, the fanfare after the
 * pop-in, and sharing. The derived class calls initAnnouncement from its own init and supplies the
 * post through feedPost, which is asked for only when share is tapped.
 */
#include "Popup/Progression/AnnouncementPopup.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Settings.h"
#include "StackZ.h"

bool AnnouncementPopup::initAnnouncement(const std::string& className) {
    // One name serves both purposes: "CompletionPopupLayer" prefixes the selectors and also leads
    // to ccbi/CompletionPopupLayer.ccbi.
    onMenu(className + "::shareButtonTapped", &AnnouncementPopup::shareButtonTapped, Sound::Click);
    onMenu(className + "::closeButtonTapped", &AnnouncementPopup::closeButtonTapped);
    return Popup::init() && addCCBNode("ccbi/" + className + ".ccbi");
}

void AnnouncementPopup::onFinishPopup() {
    MediaUtils::playEffect("congratulations.mp3");
}

void AnnouncementPopup::popupOnRepop(Popup* next) {
    openPopup(next, this, OverPopupZ, this);
}

void AnnouncementPopup::shareButtonTapped() {
    const FeedPost feed = feedPost(UserUtils::getPlayerName());
    // This return and the guest branch below leave the announcement open, so sharing can be tried
    // again; only a post closes it.
    if (feed.needsNetwork && !MobileGame::InternetUtils::hasInternet())
        return;
    if (UserUtils::getFacebookId().empty()) {
        openPopup(GuestFacebookPopupLayer::create(), this, OverPopupZ, this);
        return;
    }
    FBUtils::postFeed("", Settings::current().gameServer + "/data/newsfeed/" + feed.picture, "Play Now",
                      feed.description, feed.headline);
    GAHelper::trackAction("newsfeed", feed.event, feed.label, feed.value);
    removePopup();
}
