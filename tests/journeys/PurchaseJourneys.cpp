/*
 * Plays purchases in the shop along two paths. Packages sold by the store pass through
 * gpayment/gen_payload, the store's dialog and gpayment/verify before they are consumed, while
 * packages paid for with game currency use item/buy. earlierLaunch() spreads a store purchase over
 * several launches, because an unfinished one is taken up again at a later login. Requests are
 * held, dropped or altered and buttons tapped twice, and the balances on screen and on the server
 * then show what was credited.
 */
#include "Popup/Common/GenericPopup.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Round/PayoutPopupLayer2.h"
#include "Popup/Shop/LackItemAlert.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "tests/journeys/ShopJourney.h"

namespace {

class PurchaseJourney : public ShopJourney {
protected:
    /// The store hands a purchase that was not consumed to the next launch, which sends it to the server again.
    void expectNothingToResume() {
        loginAsGuest();
        rest();
        EXPECT_EQ(wire.count("gpayment/verify"), 0);
    }
};

TEST_F(PurchaseJourney, AStorePurchaseIsCreditedOnceAndConsumed) {
    earlierLaunch([&] {
        arriveWith(100, 0);
        openShop(ShopTab::Coins);
        // Two taps at the same point must start one purchase: gen_payload is counted once, and 100
        // + 2000 gives 2100.
        const engine::Vec2 button = aimAt(named("_buyButton").in(tile("2000 Coins")));
        tap(button);
        tap(button);
        answerDialog("Buy");
        waitForText("Purchase Successful");
        rest();
        screenshot("shop-purchase-successful");
        tap("Ok");
        EXPECT_EQ(shown("_coinLabel"), "2100");
        EXPECT_EQ(wire.count("gpayment/gen_payload"), 1);
        EXPECT_TRUE(tracked("shop|buy-coins|2000 Coins - 0.00 CUR|1"));
    });
    expectNothingToResume();
    EXPECT_EQ(server.player().coins, 2100);
    EXPECT_EQ(server.player().purchases, 1);
}

TEST_F(PurchaseJourney, APurchaseThatTheStoreCannotCloseIsShownAsCredited) {
    earlierLaunch([&] {
        arriveWith(100, 0);
        openShop(ShopTab::Coins);
        // Only the closing step at the store fails. The server has credited the coins by then, so
        // the player still sees success.
        java().breakCalls("consume", JavaHost::Breakage::Fails);
        expectError("it was made to fail");
        buy("2000 Coins");
        answerDialog("Buy");
        waitForText("Purchase Successful");
        tap("Ok");
        EXPECT_EQ(shown("_coinLabel"), "2100");
    });
    // The unconsumed purchase is verified a second time here, but the balance stays at 2100 and
    // the purchases at 1. The launch after this one finds nothing left to resume.
    earlierLaunch([&] {
        loginAsGuest();
        rest();
        EXPECT_EQ(wire.count("gpayment/verify"), 1);
    });
    expectNothingToResume();
    EXPECT_EQ(server.player().coins, 2100);
    EXPECT_EQ(server.player().purchases, 1);
}

TEST_F(PurchaseJourney, ACancelledPurchaseChangesNothingOnAnyPage) {
    loginAsGuest();
    const server::Player before = server.player();
    openShop(ShopTab::Chips);
    for (const char* tab : {"Specials", "Chips", "Coins", "Power", "Gems", "Keys"}) {
        switchTo(tab);
        tap(ofType<ShopPackageNode>().nth(0));
        waitForDialog();
        advance(0.2);
        // The loading indicator stays on while the store's dialog is open; cancelling must leave
        // no popup that blocks the next tab.
        EXPECT_TRUE(isLoading()) << tab;
        answerDialog("Cancel");
        settle();
        EXPECT_FALSE(sees<GenericPopup>()) << tab;
    }
    // Compares the whole player record, so a change to some other field would show as well.
    EXPECT_EQ(server.player(), before);
}

class UnverifiedPurchaseJourney : public PurchaseJourney, public testing::WithParamInterface<Fault> {};

TEST_P(UnverifiedPurchaseJourney, IsCreditedOnceByTheNextLaunch) {
    earlierLaunch(
        [&] {
            arriveWith(0, 0);
            openShop(ShopTab::Tokens);
            // The fault lasts for the whole launch, so repeated attempts fail too and the gems can
            // only arrive in the next one.
            wire.spoil("gpayment/verify", GetParam(), Wire::always);
            buy("240 Gems");
            answerDialog("Buy");
            waitForText("Once connected, all purchased items will be added.");
            tap("Ok");
            EXPECT_EQ(shown("_tokenLabel"), "0");
        },
        Ending::Killed);
    earlierLaunch([&] {
        loginAsGuest();
        waitUntil("the gems", [] { return UserUtils::getTokenCount() == 240; });
        rest();
    });
    expectNothingToResume();
    EXPECT_EQ(server.player().gems, 240);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnverifiedPurchaseJourney, testing::Values(Fault::Dropped, Fault::ReplyLost));

TEST_F(PurchaseJourney, APurchaseGoesThroughAfterTheShopHasClosed) {
    loginAsGuest();
    const int keys = server.player().keys;
    openShop(ShopTab::Keys);
    // Holding the request leaves time to close the shop before the store's dialog appears. The
    // purchase must then finish without the popup that began it.
    wire.hold("gpayment/gen_payload");
    buy("15 Keys");
    tap("_closeButton");
    ASSERT_FALSE(sees<ShopPopupLayer>());
    wire.release();
    answerDialog("Buy");
    rest();
    EXPECT_EQ(server.player().keys, keys + 15);
    EXPECT_TRUE(sees(exactText(std::to_string(keys + 15)))) << "the lobby shows them";

    // As when a round starts beneath the store's dialog.
    openShop(ShopTab::Keys);
    buy("15 Keys");
    // The purchase has to be under way before the shop is taken out of the scene directly, without
    // its close button. Two packages of 15 make the 30 expected at the end.
    waitUntil("the loading indicator", [&] { return isLoading(); });
    find<ShopPopupLayer>()->removeFromParent();
    answerDialog("Buy");
    rest();
    EXPECT_EQ(server.player().keys, keys + 30);
}

TEST_F(PurchaseJourney, AProductWithoutAPriceOrAnInvalidPaymentIsExplained) {
    loginAsGuest();
    // An update time of 0 makes the product list count as outdated, so that it is fetched again
    // and the edited reply is used.
    ShopPackageDataUtils::setLastUpdateTs(ShopPackageDataUtils::PackageType::InAppPurchase, 0);
    wire.editReply("iab_product_list", [](Json::Value& reply) {
        for (Json::Value& product : reply["getinfo"]["iab_product_list"]) {
            if (product["name"] == "240 Gems")
                product["id"] = "unknown.to.the.store";
        }
    });
    openShop(ShopTab::Tokens);
    EXPECT_EQ(costOf("240 Gems"), "!!");
    buy("240 Gems");
    waitForText("Install Google Play");
    EXPECT_FALSE(isLoading());
    rest();
    screenshot("shop-no-price");
    tap("Ok");
    // A product without a price is stopped before the server is asked for a payload.
    EXPECT_EQ(wire.count("gpayment/gen_payload"), 0);

    // The store accepts this payment but the server reports it as invalid. Switching tabs
    // afterwards shows that the shop still responds.
    wire.editReply("gpayment/verify", [](Json::Value& reply) { reply["vstatus"] = -1; });
    buy("110 Gems");
    answerDialog("Buy");
    waitForText("Payment is invalid");
    tap("Ok");
    switchTo("Keys");
}

TEST_F(PurchaseJourney, AnItemIsPaidOnceAndAFailedRequestLeavesThePageUsable) {
    arriveWith(0, 200);
    openShop(ShopTab::Coins);
    const engine::Vec2 package = aimAt(tile("1000 Coins"));
    // With the reply held back, the second tap surely meets a pending purchase. Only one may be
    // paid: 200 - 10 leaves 190 gems.
    wire.hold("item/buy");
    tap(package);
    tap(package);
    wire.release();
    settle();
    EXPECT_EQ(server.player().gems, 190);
    EXPECT_EQ(shown("_coinLabel"), "1000");
    EXPECT_TRUE(tracked("shop|buy-coins|1000 Coins - 10 Coins|1"));
    EXPECT_TRUE(log.contains("Buy item successfully: Coin item amount changed from 0 to 1000"));

    for (const Fault fault : test::allFaults) {
        SCOPED_TRACE(fault);
        wire.forgetRequests();
        const auto successes = [&] {
            return std::ranges::count_if(log.lines(),
                                         [](const auto& line) { return line.starts_with("Buy item succ"); });
        };
        const auto before = successes();
        wire.spoil("item/buy", fault);
        buy("1000 Coins");
        rest();
        EXPECT_EQ(wire.count("item/buy"), 1);
        // Only a refusal is required to report no success; for the other faults the outcome is
        // left open and checked through the balance at the end.
        if (fault == Fault::Refusal) {
            EXPECT_EQ(successes(), before);
        }
        if (sees("_close"))
            tap("_close");
    }
    buy("1000 Coins");
    settle();
    EXPECT_EQ(shown("_coinLabel"), std::to_string(server.player().coins));
    // A package trades 10 gems for 1000 coins, or 100 coins per gem. The equation therefore holds
    // however many of the spoiled purchases went through: with 180 gems left, 20 * 100 gives 2000
    // coins.
    EXPECT_EQ(server.player().coins, (200 - server.player().gems) * 100);
}

TEST_F(PurchaseJourney, AShortageLeadsToTheRightTab) {
    // 999 coins and 9 gems are too little for either package below, so the first shortage leads to
    // the gems and the second on to the coins.
    arriveWith(999, 9);
    openShop(ShopTab::Chips);
    buy("25 Chips");
    waitForText("Not Enough Gems");
    rest();
    screenshot("shop-not-enough");
    tap("Buy More");
    waitForText("You are running low on gems. Get more now!");
    buy("5 Gems");
    waitForText("Not Enough Coins");
    tap("Buy More");
    waitForText("You are running low on coins. Get more now!");
    // The shortage switches tabs in the open shop instead of stacking a second one, and neither
    // attempt has sent item/buy.
    EXPECT_EQ(count(ofType<ShopPopupLayer>()), 1);
    EXPECT_EQ(wire.count("item/buy"), 0);
    tap("_closeButton");

    // Raises the alert directly, as for a player 5 chips short of entering a room; its button must
    // open the shop at the chips.
    LackItemAlert alert;
    alert.setPopupParent(Popup::topmostParent());
    alert.popAlert(ItemType::Chips, 5);
    tap("Buy More");
    rest();
    screenshot("shop-short-of-chips");
    EXPECT_TRUE(seesText("You don't have enough chips to enter the room."));
    EXPECT_TRUE(sees(tile("50 Chips")));
}

TEST_F(PurchaseJourney, KeysBoughtOverThePayoutShowOnItAtOnce) {
    arriveWith(650, 0);
    const int keys = server.player().keys;
    RewardObject round;
    round.chests = 2;
    auto* payout = openPopup(PayoutPopupLayer2::create(true), Popup::topmostParent());
    payout->updateData(&round);
    tap("_moreBtn");
    buy("5 Keys");
    settle();
    // The payout is still open beneath the shop and must take over the new number of keys without
    // being opened again.
    EXPECT_EQ(textOf("_moreLabel"), std::to_string(keys + 5));
    payout->removeFromParent();
}

TEST_F(PurchaseJourney, AGuestWhoAsksFriendsIsInvitedToFacebook) {
    loginAsGuest();
    openShop(ShopTab::Power);
    // Without a connection, asking friends must not bring up the Facebook offer. With it back, the
    // offer appears and the loading indicator is gone.
    setFlightMode(true);
    buy("2 Powers");
    rest();
    EXPECT_FALSE(sees<GuestFacebookPopupLayer>());
    setFlightMode(false);
    tap(tile("2 Powers"));
    waitFor<GuestFacebookPopupLayer>();
    EXPECT_FALSE(isLoading());
}

TEST_F(PurchaseJourney, AFacebookPlayerAsksFriends) {
    loginWithFacebook();
    openShop(ShopTab::Tokens);
    wire.forgetRequests();
    tap(tile("1 Gem"));
    answerDialog("Cancel");
    settle();
    // A cancelled request to friends must not be recorded as a gift request.
    EXPECT_EQ(wire.count("track/add"), 0);

    tap(tile("1 Gem"));
    const test::JavaDialog dialog = waitForDialog();
    EXPECT_THAT(dialog.message, testing::HasSubstr("can you send me a Token Package in Merrowdale?"));
    answerDialog("Send", std::vector{dialog.choices.at(0)});
    const server::Request event = waitForRequest("track/add");
    EXPECT_EQ(event.field("type"), "free_gift");
    // The parameter is parsed before the comparison, so the order of its keys does not matter.
    EXPECT_EQ(JsonReader::parse(event.field("param")), jsonObject({{"type", 1}, {"item_id", 166401}}));
    EXPECT_TRUE(tracked("freegift|rq-token"));
}

} // namespace
