/*
 * Walks through the treasure collection: the list of rooms, a room's twelve treasures and the
 * popup of a single one, where it can be bought, asked for or given away. The helpers of
 * TreasureJourney open these three levels one after the other, and each waits for its screen to
 * come to rest before the next tap. Tests set the player's treasures on the server, act in the
 * game and compare labels, requests and the server's player. Some popups are held on to after
 * closing, to see whether a pending Facebook call still keeps them alive.
 */
#include "Inventory/Carousel.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/GenericPopup.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Treasures/InventoryTreasurePopupLayer.h"
#include "Treasures/TreasureItemCellNode.h"
#include "Treasures/TreasuresCollectionLayer.h"
#include "Treasures/TreasuresCollectionOfRoomPopupLayer.h"
#include "tests/journeys/Journey.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The room's twelve treasures have consecutive ids from the daisy at 110101 to the red fox at
// 110112, and the first test counts through them.
constexpr int daisy = 110101;
constexpr int ladybird = 110102;
constexpr int butterfly = 110108;
constexpr int redFox = 110112;
constexpr int friendshipTicket = 170001;
constexpr int price = 750;
constexpr const char* closeCollection = "TreasuresCollectionOfRoomPopupLayer::closeButtonTapped";
constexpr const char* closeTreasure = "InventoryTreasurePopupLayer::closeButtonTapped";

class TreasureJourney : public Journey {
protected:
    void openTreasures() {
        tap("treasureButtonTapped");
        waitFor<TreasuresCollectionLayer>();
        settle();
    }

    void openCloverMeadow() {
        openTreasures();
        tap(exactText("Clover Meadow"));
        rest<TreasuresCollectionOfRoomPopupLayer>();
    }

    InventoryTreasurePopupLayer& openTreasure(int itemId) {
        tap(tagged(itemId));
        return rest<InventoryTreasurePopupLayer>();
    }

    template <class P>
    P& rest() {
        // Waiting for the type alone would return while the popup is still moving, and a tap could
        // miss its button. The reference does not keep the popup alive; tests that close it and
        // look again hold a RefPtr.
        P& popup = waitFor<P>();
        settle();
        advance(0.6);
        return popup;
    }

    std::string quantityOf(int itemId) { return textOf(named("quantity").in(tagged(itemId))); }
    // The progress label is not inside the node named after the room but beside it, so the search
    // starts from the parent.
    std::string progressOf(const std::string& room) { return textOf(named("progress").in(find(room)->getParent())); }

    /// From left to right.
    std::vector<std::string> actions() {
        std::vector<std::string> names{"_giftButton", "_requestButton", "_moneyButton"};
        // Keeps the visible buttons only and then sorts them by their x, so a test states both
        // which actions are offered and how they are arranged.
        std::erase_if(names, [&](const std::string& name) { return !sees(named(name)); });
        std::ranges::sort(names, {}, [&](const std::string& name) { return placeOf(named(name)).x; });
        return names;
    }

    // Takes the event from a recorded request, so older ones have to be forgotten first or they
    // could be returned instead.
    Json::Value lastEvent() { return JsonReader::parse(waitForRequest("track/add").field("param")).value(); }
};

TEST_F(TreasureJourney, BuyingTheLastTreasureCompletesTheSet) {
    loginAsGuest();
    // Grants eleven of the twelve, all but the daisy. The ladybird's 3 against the 1 of the others
    // lets "3 pcs" and "1 pc" both be seen, while progress counts kinds and stays at 11/12.
    for (int item = ladybird; item <= redFox; ++item)
        server.grant(item, item == ladybird ? 3 : 1);
    const server::Player before = server.player();

    openTreasures();
    EXPECT_EQ(progressOf("Clover Meadow"), "11/12");
    EXPECT_EQ(progressOf("Seashell Bay"), "0/12");
    screenshot("treasures");
    tap(named("openCollection").in(find("Clover Meadow")->getParent()));
    rest<TreasuresCollectionOfRoomPopupLayer>();
    EXPECT_EQ(count(ofType<TreasureItemCellNode>()), 12);
    EXPECT_EQ(quantityOf(daisy), "Locked");
    EXPECT_EQ(quantityOf(ladybird), "3 pcs");
    EXPECT_EQ(quantityOf(redFox), "1 pc");
    EXPECT_TRUE(seesText("10 Daily Bingo Chips"));
    screenshot("treasure-collection");

    openTreasure(daisy);
    EXPECT_THAT(actions(), ElementsAre("_requestButton", "_moneyButton"));
    screenshot("treasure-locked");
    // With the reply kept back the popup stays open, so the second tap hits it during the
    // purchase. The place is taken beforehand, as the button may no longer be found by then.
    wire.hold("item/buy");
    const engine::Vec2 buy = aimAt("_moneyButton");
    tap(buy);
    tap(buy);
    wire.release();
    waitUntilGone<InventoryTreasurePopupLayer>();
    settle();

    EXPECT_EQ(quantityOf(daisy), "1 pc");
    // The price is taken once despite two taps. The 15 gems are the reward for the complete set.
    EXPECT_EQ(server.player().coins, before.coins - price);
    EXPECT_EQ(server.player().gems, before.gems + 15);
    EXPECT_TRUE(sees(exactText(std::to_string(before.gems + 15))));
    tap(closeCollection);
    settle();
    EXPECT_EQ(progressOf("Clover Meadow"), "12/12");
    tap("Lobby");
    waitForLobby();
}

TEST_F(TreasureJourney, TheListTurnsPagesAndHidesLockedSecretRooms) {
    loginAsGuest(Resolution::SD);
    const auto roomsListed = [&] {
        openTreasures();
        // Texts of the first page are kept and those of the second added, since only one page is
        // visible at a time.
        std::vector<std::string> texts = visibleTexts();
        drag({420, 130}, {200, 130});
        advance(0.6);
        // The swipe begins over the rooms and must not open one of them.
        EXPECT_FALSE(sees<Popup>());
        std::ranges::copy(visibleTexts(), std::back_inserter(texts));
        screenshot("treasures-second-page");
        tap("Lobby");
        waitForLobby();
        return texts;
    };
    EXPECT_THAT(roomsListed(), AllOf(Contains("Starlight Station"), Not(Contains("Dragon's Hoard")),
                                     Not(Contains("Champions' Hall"))));

    // The three tickets that open this secret room also bring it into the list.
    changePlayer([](server::Player& player) { player.items[friendshipTicket] = 3; });
    EXPECT_THAT(roomsListed(), Contains("Dragon's Hoard"));
}

TEST_F(TreasureJourney, WhatATreasureOffersDependsOnItsKindAndOnOwningIt) {
    loginAsGuest();
    server.grant(daisy, 2);
    server.grant(redFox);
    openCloverMeadow();

    openTreasure(daisy);
    EXPECT_THAT(actions(), ElementsAre("_giftButton", "_requestButton", "_moneyButton"));
    EXPECT_EQ(textOf("_itemCountLabel"), " 2 pcs ");
    for (const char* source : {"Collection Store", "Item Chest", "Friend's Gift", "Treasure Hunt"})
        EXPECT_TRUE(sees(exactText(source))) << source;
    EXPECT_FALSE(sees("_discountLineSprite"));
    screenshot("treasure-owned");
    tap(closeTreasure);

    // Not owned, so there is nothing to give, and not sold in the store, so there is no price
    // button either.
    openTreasure(butterfly);
    EXPECT_THAT(actions(), ElementsAre("_requestButton"));
    EXPECT_FALSE(sees(exactText("Collection Store")));
    tap(closeTreasure);

    openTreasure(redFox);
    // Owned, yet neither given, asked for nor sold: for this kind owning changes nothing about the
    // actions.
    EXPECT_THAT(actions(), ElementsAre());
    screenshot("treasure-legendary");
    tap(closeTreasure);

    // A copy changed for this popup alone; the catalogue keeps its own entry. The line through the
    // old price appears because oriPrice, 2500, is above price, 1250.
    Item onSale = DataUtils::getItem(ladybird);
    onSale.name = "Zauberhafter Siebenpunkt-Marienkäfer";
    onSale.oriPrice = 2500;
    onSale.price = 1250;
    openPopup(InventoryTreasurePopupLayer::create(onSale, 0), Popup::topmostParent());
    rest<InventoryTreasurePopupLayer>();
    EXPECT_TRUE(sees("_discountLineSprite") && sees(exactText("2500")) && sees(exactText("1250")));
    screenshot("treasure-on-sale");
}

TEST_F(TreasureJourney, APurchaseThatCannotBeMadeCostsNothingAndCanBeTriedAgain) {
    loginAsGuest();
    // Exactly the price of one daisy. If a failed try cost anything, the purchase that succeeds
    // later could not be paid.
    changePlayer([](server::Player& player) { player.coins = price; });
    openCloverMeadow();
    openTreasure(daisy);
    for (const Fault fault : {Fault::Refusal, Fault::Dropped}) {
        wire.spoil("item/buy", fault);
        tap("_moneyButton");
        waitForText("Oh No!");
        // A refusal brings the server's own words, while a dropped connection has none to show.
        EXPECT_EQ(seesText(Wire::refusalText), fault == Fault::Refusal);
        tap("close");
    }
    wire.refuse("item/buy", "");
    tap("_moneyButton");
    settle();
    EXPECT_FALSE(sees<GenericPopup>());
    EXPECT_EQ(server.player().coins, price);

    tap("_moneyButton");
    waitUntilGone<InventoryTreasurePopupLayer>();
    EXPECT_EQ(server.player().quantity(daisy), 1);

    wire.forgetRequests();
    // The coins are used up now, so the game offers to buy more by itself and does not ask the
    // server.
    openTreasure(ladybird);
    tap("_moneyButton");
    tap("Buy More");
    waitFor<ShopPopupLayer>();
    EXPECT_EQ(wire.count("item/buy"), 0);
}

TEST_F(TreasureJourney, AGuestAndAPlayerWithoutNetworkCannotReachFriends) {
    loginAsGuest();
    openCloverMeadow();
    openTreasure(daisy);
    // The network is checked before the kind of login: offline, even a guest sees the connection
    // error and not the Facebook offer.
    setFlightMode(true);
    tap("Ask");
    waitFor<ConnectionErrorPopupLayer>();
    tap("_close");
    setFlightMode(false);
    tap("Ask");
    waitFor<GuestFacebookPopupLayer>();
    EXPECT_FALSE(tracked("rq-treasure"));
}

TEST_F(TreasureJourney, OneTreasureADayCanBeSentEvenFromAPopupThatHasClosed) {
    loginWithFacebook();
    server.grant(daisy);
    server.grant(ladybird);
    openCloverMeadow();
    openTreasure(daisy);

    wire.forgetRequests();
    tap("Ask");
    EXPECT_THAT(waitForDialog().message, HasSubstr("Hey friend, can you send me a Daisy in Merrowdale?"));
    answerDialog("Send", {{"Olivia Hart"}});
    // Type 1 stands for asking and type 2, further below, for giving.
    EXPECT_EQ(lastEvent(), jsonObject({{"type", 1}, {"item_id", daisy}}));

    wire.forgetRequests();
    tap(exactText("Gift"));
    // A cancelled gift does not use up the day's one, for the next try goes through. It is not
    // recorded either, as the count of one shows.
    answerDialog("Cancel");
    tap(exactText("Gift"));
    // Closes the popup while the Facebook dialog is still open. The answer that comes later must
    // still be recorded.
    tap(closeTreasure);
    advance(1);
    answerDialog("Send", {{"Noah Bennett"}});
    EXPECT_EQ(lastEvent(), jsonObject({{"type", 2}, {"item_id", daisy}}));
    EXPECT_EQ(wire.count("track/add"), 1);
    EXPECT_TRUE(tracked("freegift|sd-treasure|Daisy"));

    const engine::RefPtr<InventoryTreasurePopupLayer> popup = &openTreasure(ladybird);
    // The gift of the day was a daisy, but the limit holds for the ladybird too: it counts gifts,
    // not kinds.
    tap(exactText("Gift"));
    waitForText("once only per day");
    tap("Ok");
    tap("Ask");
    tap(closeTreasure);
    advance(1);
    // One reference is held by this test and one by the callback that still waits for the dialog's
    // answer.
    EXPECT_EQ(popup->referenceCount(), 2);
    // A new call takes the place of the waiting callback, which lets go of the popup. The late
    // Cancel then finds nobody to tell.
    FBUtils::getFriends(nullptr);
    EXPECT_EQ(popup->referenceCount(), 1);
    answerDialog("Cancel");
}

TEST_F(TreasureJourney, APopupWhoseFacebookCallFailedLetsItselfGo) {
    loginWithFacebook();
    openCloverMeadow();
    const engine::RefPtr<InventoryTreasurePopupLayer> popup = &openTreasure(daisy);
    java().breakCalls("fbSendAppRequest", JavaHost::Breakage::Fails);
    expectError("it was made to fail");
    tap("Ask");
    tap(closeTreasure);
    advance(1);
    // The failed call must not leave its callback behind, so only this test's reference remains.
    EXPECT_EQ(popup->referenceCount(), 1);
    EXPECT_FALSE(java().dialog());
}

TEST_F(TreasureJourney, ARoomsRibbonOpensItsCollectionAndLearnsTheCount) {
    loginAsGuest();
    showRoom("Clover Meadow");
    // Granted after the login, so the game learns of both only by asking again. Four daisies and a
    // butterfly are two kinds, hence 2/12.
    server.grant(daisy, 4);
    server.grant(butterfly);
    const Target tile = named("Clover Meadow").in(ofType<Carousel>());
    for (const bool refused : {false, true}) {
        // In the second round the refused list must leave the count from the first as it was.
        if (refused)
            wire.spoil("user_item_list", Fault::Refusal);
        tap(text("/12").in(tile));
        rest<TreasuresCollectionOfRoomPopupLayer>();
        tap(closeCollection);
        EXPECT_EQ(textOf(text("/12").in(tile)), "2/12");
    }
}

TEST_F(TreasureJourney, SpoiledRepliesLeaveTheListsUsable) {
    loginAsGuest();
    server.grant(daisy);
    openCloverMeadow();
    for (const Fault fault : test::allFaults) {
        SCOPED_TRACE(fault);
        // Closing the room's collection reads the progress again, so the fault is set before that
        // tap. The list then keeps the 1/12 it already knew.
        wire.spoil("user_collection_list", fault);
        tap(closeCollection);
        settle();
        EXPECT_EQ(progressOf("Clover Meadow"), "1/12");

        wire.spoil("user_item_list", fault);
        tap(exactText("Clover Meadow"));
        rest<TreasuresCollectionOfRoomPopupLayer>();
        EXPECT_EQ(count(ofType<TreasureItemCellNode>()), 12);
        // Without a usable list of owned items the popup still shows all twelve cells, but the
        // daisy counts as locked although the server has it. The round ends with the collection
        // open, as the next one expects.
        EXPECT_EQ(quantityOf(daisy), "Locked");
    }
}

} // namespace
