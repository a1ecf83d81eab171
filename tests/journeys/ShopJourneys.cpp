/*
 * Drives the shop and the popups around it with a player's taps against a test server, and
 * compares what the screen shows with what the server holds. Each test first brings a player into
 * the lobby, then opens a page and finds its tiles by their titles. Requests pass through wire,
 * which counts them and can hold, spoil or rewrite a reply. A fault or an edit must therefore be
 * set before the tap that sends the request, and forgetRequests must come before the actions whose
 * requests are counted.
 */
#include "Popup/Common/ErrorPopupLayer.h"
#include "Popup/Common/GenericPopup.h"
#include "Popup/Shop/ComboPackageDetailPopupLayer.h"
#include "Popup/Shop/DoublePayoutPopupLayer.h"
#include "Popup/Shop/PowerPackagePopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "tests/journeys/ShopJourney.h"

namespace {

using testing::UnorderedElementsAre;
using PackageType = ShopPackageDataUtils::PackageType;

TEST_F(ShopJourney, EveryTabShowsItsPackagesWithPicturesOfTheirOwn) {
    arriveWith(123456, 40);
    openShop(ShopTab::Keys);
    // Forgets what arriving and opening the shop have sent, so that the zero counted after the
    // loop speaks for the tab switches alone.
    wire.forgetRequests();
    for (const std::string tab : {"Chips", "Coins", "Power", "Gems", "Keys", "Specials"}) {
        switchTo(tab);
        // The picture is named after the tab with its first letter lowered, so "Chips" gives
        // shop-chips.
        screenshot("shop-" + std::string(1, static_cast<char>(std::tolower(tab[0]))) + tab.substr(1));
        EXPECT_EQ(count(ofType<ShopPackageNode>()), 8) << tab;
        // A default_ picture on the screen would mean that a package had fallen back from its own.
        // All five are looked for on each tab, as a tile could also fall back to the picture of
        // another kind.
        for (const char* fallback : {"chip", "coin", "power", "token", "key"})
            EXPECT_FALSE(sees(picture(std::string("default_") + fallback + ".png"))) << tab;
    }
    EXPECT_EQ(wire.count("shop_item_list"), 0) << "the lists are fresh";

    EXPECT_FALSE(sees(tile("Welcome Pack"))) << "only the special-offer popup sells it";
    EXPECT_FALSE(sees(tile("Free 30 Min")));
    // "Free 30 Min" sits on the second page, which is why it could not be seen just before.
    tap("arrowright");
    advance(0.6);
    screenshot("shop-specials-page-2");
    EXPECT_EQ(costOf("Free 30 Min"), "25");
    // Dragging to the right turns back to the first page. The drag starts and ends over the page,
    // so it must not count as a tap on a tile.
    drag({200, 150}, {400, 150});
    waitFor(tile("Picnic Pack"));
    // There are two ways to buy: gpayment/gen_payload begins a store payment and item/buy spends
    // what the player has. Counts cannot be negative, so a sum of zero clears both.
    EXPECT_EQ(wire.count("gpayment/gen_payload") + wire.count("item/buy"), 0) << "a swipe buys nothing";

    switchTo("Keys");
    EXPECT_EQ(costOf("10 Keys"), "1,300");
    EXPECT_EQ(textOf(named("_discountPackageString").in(tile("10 Keys"))), "12");
    EXPECT_TRUE(sees(picture("20.png").in(tile("10 Keys"))));
    EXPECT_EQ(textOf(named("_costString").nth(7)), "Ask");
    switchTo("Coins");
    // The player arrived with 123456 coins; the label cuts them to whole thousands.
    EXPECT_EQ(shown("_coinLabel"), "123k");
    const engine::Node* sameTile = find(tile("2000 Coins"));
    switchTo("Coins");
    // Compares addresses, not contents: tapping the tab that is already open has to keep its nodes
    // instead of building them again.
    EXPECT_EQ(find(tile("2000 Coins")), sameTile);
    tap("_closeButton");
    EXPECT_FALSE(sees<ShopPopupLayer>());
}

TEST_F(ShopJourney, ASaleMarksItsTabsAndCountsDownToItsEnd) {
    loginAsGuest();
    // The login is already over, so the next two lines put the sale's product types and end into
    // the player state by hand instead of waiting for the game to learn of them.
    server.editConditions([](server::Conditions& conditions) { conditions.promotion = true; });
    UserUtils::setPromoProductType({ItemType::Chips, ItemType::RewardMultiplier, ItemType::Dauber});
    // 3755 seconds are 1 hour, 2 minutes and 35 seconds. The label checked below shows hours and
    // minutes, so the 35 seconds leave the shop time to open before 02m turns into 01m.
    ShopPackageDataUtils::updatePromoEndTsLocal(static_cast<int>(engine::Clock::nowSeconds()) + 86400 + 3755);
    openShop(ShopTab::Chips);
    screenshot("shop-sale");
    // Three product types are on sale but two tags are expected, so tags do not follow the types
    // one for one.
    EXPECT_EQ(count(picture("menu_tab_sale_tag.png").in(ofType<ShopPopupLayer>())), 2);
    EXPECT_EQ(shown("_saleLabel"), "01h:02m");
    EXPECT_EQ(textOf(named("_discountPackageString").in(tile("50 Chips"))), "75");

    switchTo("Coins");
    // Coins are not among the types on sale, so this tab shows no countdown.
    EXPECT_FALSE(sees(named("_saleLabel").in(ofType<ShopPopupLayer>())));
    switchTo("Specials");
    // Moves the end while the shop is open. The label has to pick up the new end and be seen
    // running, hence the wait for a text a few seconds below the full minute.
    UserUtils::setPromoEndTsLocal(static_cast<int>(engine::Clock::nowSeconds()) + 60);
    waitForText("00m:57s");
    // At most 57 seconds are left, so a whole minute goes past the end. The label stops at zero
    // instead of running below it, and the stored types and end are cleared.
    advance(60);
    EXPECT_EQ(shown("_saleLabel"), "00m:00s");
    EXPECT_TRUE(UserUtils::getPromoProductType().empty());
    EXPECT_EQ(UserUtils::getPromoEndTsLocal(), 0);
}

TEST_F(ShopJourney, ListsThatCannotBeHadEndInAMessageThatClosesTheShop) {
    loginAsGuest();
    // An update time of zero makes the lists stale, so opening the shop asks for them. It is set
    // once for all rounds, which works only if a failed fetch leaves the lists stale; otherwise
    // the next round would send no request to spoil.
    ShopPackageDataUtils::setLastUpdateTs(PackageType::CurrencyShop, 0);
    for (const Fault fault : test::allFaults) {
        SCOPED_TRACE(fault);
        wire.spoil("shop_item_list", fault);
        openShop(ShopTab::Coins);
        waitForText("Shop Package List from server.");
        EXPECT_FALSE(sees<ShopPackageNode>());
        // One tap has to take away both the message and the shop behind it, or the next round
        // would open a second shop over the first.
        tap("Ok");
        EXPECT_FALSE(sees<ShopPopupLayer>());
    }

    // Keeps the reply back so that the shop can disappear while its request is still under way.
    wire.hold("shop_item_list");
    auto* shop = openPopup(ShopPopupLayer::create(ShopTab::Coins), Popup::topmostParent());
    advance(1);
    // Takes the node out directly, without the close button, so the shop gets no chance to tidy up
    // in its closing handler.
    shop->removeFromParent();
    EXPECT_FALSE(isLoading()) << "a shop that goes with its screen takes the indicator along";
    // Lets the late reply arrive when the shop that asked for it is already gone.
    wire.release();
}

TEST_F(ShopJourney, ThePowerStockCountsUpAfterAPurchase) {
    arriveWith(2000, 0);
    constexpr int freeDaub = 100000;
    // Reads the server anew at each call, so the expected text follows every purchase.
    const auto stock = [&] { return std::to_string(server.player().quantity(freeDaub)); };
    // Comes before the shop opens, so that 3 is the number from which the label starts to count.
    server.editPlayer([&](server::Player& player) { player.items[freeDaub] = 3; });
    openShop(ShopTab::Power);
    EXPECT_EQ(shown("_freeCellCountLabel"), "3");

    buy("40 Powers");
    settle();
    // The server must already hold more than 3 here. Otherwise the next check, that the label
    // still says 3, would prove nothing about the label waiting for the effect.
    ASSERT_NE(stock(), "3");
    EXPECT_EQ(shown("_freeCellCountLabel"), "3") << "the effect comes first";
    // Catches the label in the middle of its count. With the 1.2 seconds that follow, 1.5 seconds
    // are allowed for the whole effect, the same as after the second purchase.
    advance(0.3);
    screenshot("shop-power-counting");
    advance(1.2);
    EXPECT_EQ(shown("_freeCellCountLabel"), stock());
    EXPECT_EQ(shown("_powerCountLabel"), std::to_string(server.player().powerItems()));

    // This package goes through the store's dialog, while "40 Powers" needed no answer. Both ways
    // have to end in the same counted label.
    buy("50 Powers");
    answerDialog("Buy");
    waitForText("Purchase Successful");
    advance(1.5);
    EXPECT_EQ(shown("_freeCellCountLabel"), stock());
}

TEST_F(ShopJourney, ARefusedPowerPurchaseIsExplainedAndRereadsTheStockAtMostThreeTimes) {
    arriveWith(300, 0);
    openShop(ShopTab::Power);
    // A copy of the whole player, so that the comparison after the refusal covers coins, items and
    // all else that the player's equality looks at.
    const server::Player before = server.player();
    buy("10 Powers");
    waitFor<ErrorPopupLayer>();
    tap("Ok");
    EXPECT_EQ(server.player(), before);

    wire.forgetRequests();
    wire.spoil("user_item_list", Fault::Refusal, Wire::always);
    // The refusal lasts until mend and does not end with the next request, so each reread fails
    // too.
    buy("5 Powers");
    rest();
    // One read and three rereads make four. A missing limit would show here as a higher count.
    EXPECT_EQ(wire.count("user_item_list"), 4);
    wire.mend();
    // Several messages may lie on top of each other by now; all must go before a tap can reach a
    // tile again.
    while (sees<ErrorPopupLayer>())
        tap("Ok");
    buy("5 Powers");
    settle();
    EXPECT_EQ(server.player().coins, 50);
}

TEST_F(ShopJourney, ThePowerPageCanStandAloneWithoutGifts) {
    loginAsGuest();
    openPopup(PowerPackagePopupLayer::create(false), Popup::topmostParent());
    rest();
    screenshot("shop-power-alone");
    // One tile fewer than the eight on the shop's Power tab, as the argument false leaves the
    // gifts out.
    EXPECT_EQ(count(ofType<ShopPackageNode>()), 7);
    tap("PowerPackagePopupLayer::closeButtonTapped");
    EXPECT_FALSE(sees<PowerPackagePopupLayer>());
}

TEST_F(ShopJourney, CombosShowTheirDetailsAndAPurchaseUnlocksTheOneForCustomers) {
    loginAsGuest();
    openShop(ShopTab::SpecialOffers);
    // Where a price would stand, a combo that cannot be bought yet names its condition: a level
    // for one, being a customer for the other. Tapping either must not start a payment.
    EXPECT_EQ(costOf("High Roller"), "Lv 10");
    EXPECT_EQ(costOf("Thank You"), "SPECIAL");
    buy("High Roller");
    tap(tile("Thank You"));
    rest();
    EXPECT_EQ(wire.count("gpayment/gen_payload"), 0);

    for (const auto& [combo, shot] : {std::pair{"High Roller", "shop-combo"}, {"Thank You", "shop-combo-returning"}}) {
        tap(named("_moreInfoButton").in(tile(combo)));
        rest();
        screenshot(shot);
        // combo is a plain character pointer here. Making one side a std::string compares the
        // letters; two pointers would compare addresses.
        EXPECT_EQ(seesText("Returning customers special"), combo == std::string("Thank You"));
        tap("vip_combo.png");
        EXPECT_FALSE(sees<ComboPackageDetailPopupLayer>());
    }

    const server::Player before = server.player();
    buy("Picnic Pack");
    answerDialog("Buy");
    tap("Ok");
    rest();
    // The pack brings 3000 coins and 10 keys. Both are measured against the copy taken before, so
    // the guest's starting amounts do not matter.
    EXPECT_EQ(server.player().coins, before.coins + 3000);
    EXPECT_EQ(server.player().keys, before.keys + 10);
    // The purchase has made the guest a customer, so the condition gives way to a real price
    // without the shop being opened again.
    EXPECT_EQ(costOf("Thank You"), "$4.99");
}

TEST_F(ShopJourney, ComboDetailsListTheFirstFourKnownEntries) {
    loginAsGuest();
    AppStoreItem combo;
    combo.iid = 1;
    combo.pid = "big";
    combo.name = "Big";
    combo.itemType = ItemType::ComboPackage;
    // Six entries, each with type, item and quantity. The dauber is skipped as unknown and takes
    // up no place, so gems 1, free cells 2, power 7 and wildcards 3 fill the four places and the
    // coins are left out.
    combo.comboEntries = {{ItemType::Tokens, 0, 1},     {ItemType::Dauber, 134001, 1}, {ItemType::Power, 100000, 2},
                          {ItemType::Power, 100003, 7}, {ItemType::Wildcard, 0, 3},    {ItemType::Coins, 0, 5000}};
    // The popup is created from a product id alone, so the combo has to be in the database first.
    // An id that is not there yields no popup.
    DataUtils::insertOrUpdateAppStoreItem({combo});

    EXPECT_FALSE(ComboPackageDetailPopupLayer::create("unknown"));
    openPopup(ComboPackageDetailPopupLayer::create("big"), Popup::topmostParent());
    rest();
    // Order is left open, but the leading spaces belong to the texts and have to match.
    EXPECT_THAT(textsIn(ofType<ComboPackageDetailPopupLayer>()),
                UnorderedElementsAre("Big", " 1", " Gem", " 2", " Free Cells", " 7", " Power", " 3", " Wildcards"));
}

TEST_F(ShopJourney, ARunningMultiplierIsReplacedOnlyAfterAQuestion) {
    // 45 gems pay for both purchases: 10 for the 15 minutes and 30 for the hour leave the 5
    // checked at the end.
    arriveWith(0, 45);
    openShop(ShopTab::SpecialOffers);
    EXPECT_TRUE(seesText("Double your payout"));
    buy("2x 15 Min");
    settle();
    const server::Player running = server.player();
    EXPECT_GT(running.doubleRewardsUntil, engine::Clock::nowSeconds());

    buy("2x 1 Hour");
    rest();
    screenshot("shop-replace-multiplier");
    // Closing the question counts as a no: neither the gems nor the running multiplier may change.
    tap(named("close").in(ofType<GenericPopup>()));
    EXPECT_EQ(server.player(), running);
    buy("2x 1 Hour");
    waitForText("Do you wish to replace it?");
    tap("Ok");
    settle();
    EXPECT_EQ(server.player().gems, 5);
    EXPECT_GT(server.player().doubleRewardsUntil, running.doubleRewardsUntil);
    waitForText("The Unlimited Card lets you");
}

TEST_F(ShopJourney, TheMultiplierShopSellsOneAtATimeAndStopsWhenItsPlacesRunOut) {
    arriveWith(0, 20);
    // Makes the lists stale, so that opening the shop fetches the reply edited below and stores
    // it. The shop is opened and closed just for that.
    ShopPackageDataUtils::setLastUpdateTs(PackageType::CurrencyShop, 0);
    wire.editReply("shop_item_list", [](Json::Value& reply) {
        for (Json::Value& item : reply["getinfo"]["item_list"]) {
            if (item["iid"] == 168104)
                item["type"] = static_cast<int>(ItemType::RewardMultiplier);
        }
    });
    openShop(ShopTab::Coins);
    tap("_closeButton");
    // Stops here if the edited list was not stored, since the multiplier popup further on would
    // then have the wrong tiles.
    ASSERT_EQ(DataUtils::getItemsByTypeForShopAndGift(ItemType::RewardMultiplier).size(), 3U);

    enterRoom("Clover Meadow");
    tap("NormalCardInfoTapped");
    tap("Get it");
    rest();
    screenshot("multiplier-shop");
    EXPECT_EQ(count(ofType<ShopPackageNode>()), 4);
    tap(tile("2x 3 Hours"));
    answerDialog("Buy");
    tap("Ok");
    // Three hours were bought, so the end must lie well beyond one hour, whatever time the taps
    // have used up.
    EXPECT_GT(server.player().doubleRewardsUntil, engine::Clock::nowSeconds() + 3600);

    buy("2x 15 Min");
    waitFor(exactText("Reward Multiplier is currently activated and not yet expired."));
    tap(named("close").in(ofType<GenericPopup>()));
    // Still the 20 gems of the arrival: the three hours were paid through the store, and the
    // second purchase was turned down. Unlike the special offers, this popup does not offer to
    // replace what is running.
    EXPECT_EQ(server.player().gems, 20);

    // Lets the three hours run out, after which the purchase that was just refused goes through
    // for 10 gems.
    skipTime(3 * 3600);
    buy("2x 15 Min");
    settle();
    EXPECT_EQ(server.player().gems, 10);
    tap(named("clickClose").in(ofType<DoublePayoutPopupLayer>()));
    EXPECT_FALSE(sees<DoublePayoutPopupLayer>());
}

} // namespace
