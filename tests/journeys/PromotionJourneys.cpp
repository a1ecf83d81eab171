/*
 * Plays the sale and special-offer popups that greet a player at login and draw on a folder of
 * downloaded media. prepareOffers() comes before chooseGuest(), and between the two a test can
 * damage files in that folder, which the popups then meet.
 */
#include "AppDelegate.h"
#include "MainScene.h"
#include "Popup/Shop/IBPromoPopup.h"
#include "Popup/Shop/IBPromoPopup2.h"
#include "Popup/Shop/PromoUtils.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/storage/FileUtils.h"
#include "tests/journeys/Journey.h"

namespace {

class PromotionJourney : public Journey {
protected:
    /// The media have been downloaded by the time that the player logs in.
    void prepareOffers() {
        skipGreetings();
        server.editConditions([](server::Conditions& offers) { offers.promotion = offers.specialOffer = true; });
        launchToLogin();
        settle();
    }
    static void overwrite(const std::string& name, const std::string& bytes) {
        engine::FileUtils::writeAtomically(PromoUtils::mediaFolder() + "/" + name, bytes);
    }
};

TEST_F(PromotionJourney, TheSaleLeadsToItsTabAndTheOfferIsBought) {
    prepareOffers();
    chooseGuest();
    aimAt("Shop now");
    screenshot("promotion");
    tap("Shop now");
    waitForText("Chips buy");
    // The special offer follows only when the shop that the sale opened has been closed.
    tap(picture("round_close.png").in(ofType<ShopPopupLayer>()));

    waitFor<IBPromoPopup2>();
    // Neither this early tap on the offer nor the later one in the corner may count as a click.
    // Only the tap after the check leads to the store's dialog.
    tap(engine::Vec2(284, 192));
    advance(0.6);
    screenshot("special-offer");
    tap(engine::Vec2(30, 30));
    EXPECT_FALSE(tracked("combo-popup|click"));
    tap(engine::Vec2(284, 192));
    answerDialog("Buy");
    waitForText("Your item has been added to your account");
    EXPECT_EQ(server.player().gems, 80);
    EXPECT_EQ(UserUtils::getTokenCount(), 80);
}

TEST_F(PromotionJourney, MissingMediaFallBackToThePackagedOnesAndAreFetchedAgain) {
    prepareOffers();
    overwrite("special_offer/00001/meta.plist", "not a property list");
    allowError("meta.plist");
    // The picture's path climbs out of its own folder with "..", so the sale must use the packaged
    // picture, just as the offer does with its unreadable list.
    wire.editReply("iab_promo_list", [](Json::Value& reply) {
        reply["getinfo"]["iab_promo_list"][0]["image"] = "../special_offer/00001/offer.png";
    });
    chooseGuest();
    aimAt("Shop now");
    screenshot("promotion-packaged");
    EXPECT_TRUE(tracked("promotion|default-popup|promo-popup") && tracked("promotion|default-popup|combo-popup"));
    tap("closeButtonTapped");
    tap("closeButtonTapped");

    // Forgetting earlier requests makes sure that the wait sees a new download of the media.
    wire.forgetRequests();
    changePlayer([](server::Player&) {});
    waitForRequest("medias.zip");
}

TEST_F(PromotionJourney, APopupWhosePictureIsBrokenOrOutsideItsFolderIsLeftOut) {
    prepareOffers();
    overwrite("promo/chip_sale.png", "not a picture");
    expectError("chip_sale.png");
    overwrite("special_offer/00001/meta.plist",
              "<plist><dict><key>background</key><dict><key>file</key><string>../../promo/clock.png</string></dict>"
              "</dict></plist>");
    chooseGuest();
    waitForLobby();
    EXPECT_FALSE(sees<Popup>());

    // With the folder gone, create() must return null even for a picture name used before.
    std::filesystem::remove_all(PromoUtils::mediaFolder());
    EXPECT_FALSE(IBPromoPopup::create("chip_sale.png", startTime));
}

} // namespace
