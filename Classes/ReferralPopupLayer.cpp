/*
 * Offers four ways to recommend the game, each a menu handler that passes a text with the store
 * link to a platform bridge and then records an analytics action. The SMS, e-mail and Twitter
 * handlers need nothing from the popup and are static. The Facebook one is a member because it
 * opens a further popup on this one when the player has no Facebook id.
 */
#include "ReferralPopupLayer.h"

#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/MessageUtils.h"
#include "Services/Bridges/TwitterUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Settings.h"

namespace {

// The link goes on a line of its own, after a space and a line break.
std::string withStoreLink(const std::string& text) {
    return text + " \n" + Settings::current().storeLink;
}

void track(const std::string& action) {
    GAHelper::trackAction("referral", action);
}

} // namespace

bool ReferralPopupLayer::init() {
    onMenu("ReferralPopupLayer::closeButtonTapped", &Popup::removePopup);
    onMenu("ReferralPopupLayer::talkButtonTapped", &ReferralPopupLayer::talkButtonTapped, Sound::Click);
    onMenu("ReferralPopupLayer::emailButtonTapped", &ReferralPopupLayer::emailButtonTapped, Sound::Click);
    onMenu("ReferralPopupLayer::twitterButtonTapped", &ReferralPopupLayer::twitterButtonTapped, Sound::Click);
    onMenu("ReferralPopupLayer::facebookButtonTapped", &ReferralPopupLayer::facebookButtonTapped, Sound::Click);
    // The scene file is loaded only if the base popup came up, and the opening is tracked only
    // when both worked.
    if (!Popup::init() || !addCCBNode("ccbi/ReferralPopupLayer.ccbi"))
        return false;
    track("popup");
    return true;
}

void ReferralPopupLayer::talkButtonTapped() {
    MessageUtils::sendSms(
        withStoreLink("Let’s play Merrowdale, it’s a really fun multiplayer bingo game for Android. Download it now!"));
    // The bridge call hands back no result here, so this counts taps and not messages that went
    // out.
    track("sms");
}

void ReferralPopupLayer::emailButtonTapped() {
    MessageUtils::sendEmail(
        "Play Merrowdale with me now",
        withStoreLink("Join me in Merrowdale, a fun and interesting game for Android. Download it now!"));
    track("email");
}

void ReferralPopupLayer::twitterButtonTapped() {
    TwitterUtils::tweet(withStoreLink("Hey, check out this awesome game, Merrowdale on Android. Download it now!"));
    track("twitter");
}

void ReferralPopupLayer::facebookButtonTapped() {
    // Without a Facebook id the guest popup opens instead, and neither a post nor an "fb-refer"
    // action follows from this tap.
    if (UserUtils::getFacebookId().empty()) {
        openPopup(GuestFacebookPopupLayer::create(), this, 0, this);
        return;
    }
    FBUtils::postFeed("", Settings::current().gameServer + "/data/newsfeed/referral/fb_90x90.png", "",
                      withStoreLink("Play with up to 500 players in the most frantic bingo game ever!\n"
                                    "Download Merrowdale now for Android:"),
                      "Let's play Merrowdale");
    track("fb-refer");
}
