/*
 * Plays through the gift center: accepting gifts, answering friends who ask for one, and sending
 * free gifts until the daily limit. A test first arrives in the lobby, then writes its own
 * requests into the game's database, and opens the center, which lists them as rows. Outcomes are
 * read from the server's player, the stored requests and the codes of the tracked gift events.
 * Several journeys make the network or Facebook fail on the way.
 */
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "tests/journeys/Journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int freeChips = 160401;
constexpr int freeKey = 163401;
constexpr int daisy = 110101;

class GiftJourney : public Journey {
protected:
    /// With only the requests that the journey stores, in place of the pretend friends' daily post.
    void arrive(double seconds = patience) {
        // Has to run before a test stores its requests: it waits for the daily post and then
        // deletes everything stored, which would include them.
        loginWithFacebook();
        waitUntil(
            "the daily post", [] { return !stored().empty(); }, seconds);
        for (const FBGiftNotification& request : stored())
            DataUtils::deleteFBGiftNotification(request.fbReqId);
    }

    void receive(FB_APPREQUEST_TYPE type, int itemId, int playerId, const std::string& name) {
        DataUtils::insertFBGiftNotification({.fbId = UserUtils::getFacebookId(),
                                             .fbReqId = "request" + std::to_string(++_requests),
                                             .fromPid = playerId,
                                             .fromFbId = std::to_string(9000 + playerId),
                                             .fromFbName = name,
                                             .itemId = itemId,
                                             .type = type});
    }

    void openGifts() {
        tap("giftCenterButtonTapped");
        waitFor<GiftRequestPopupLayer2>();
        settle();
        advance(0.7);
        // Starts the count afresh, so giftEvents reports what was done since the center was last
        // opened.
        wire.forgetRequests();
    }

    // Finds the row by its text, then looks for the part inside that text's parent, because each
    // row has a button of the same name.
    Target inRow(const Target& part, const std::string& rowText) { return part.in(waitFor(text(rowText)).getParent()); }
    static std::vector<FBGiftNotification> stored() {
        return DataUtils::getFBGiftNotifications(UserUtils::getFacebookId());
    }
    // Gives the type of each tracked event in the order sent. It settles first, so that reports
    // still on their way are included.
    std::vector<int> giftEvents() {
        settle();
        std::vector<int> codes;
        for (const server::Request& request : wire.requests("track/add"))
            codes.push_back(JsonReader::parse(request.field("param")).value()["type"].asInt());
        return codes;
    }

private:
    int _requests = 0;
};

TEST_F(GiftJourney, AnAcceptedGiftIsCreditedAndSentBackOnceADay) {
    arrive();
    receive(FB_APPREQUEST_TYPE::Gift, freeChips, 1, "Olivia Hart");
    receive(FB_APPREQUEST_TYPE::Gift, daisy, 1, "Olivia Hart");
    receive(FB_APPREQUEST_TYPE::Ask, freeKey, 5, "Sofía María Ríos de la Peña");
    const int chips = server.player().chips;
    openGifts();
    screenshot("gift-center");

    tap(inRow("Accept", "Olivia Hart sent you 5 Free Chips"));
    EXPECT_THAT(waitForDialog().choices, ElementsAre("Olivia Hart"));
    answerDialog("Send", {{"Olivia Hart"}});
    // Code 4 comes with an accepted gift, even if nothing is sent back; code 3 marks a gift that
    // was sent.
    EXPECT_THAT(giftEvents(), ElementsAre(4));
    EXPECT_EQ(server.player().chips, chips + 5);
    EXPECT_EQ(UserUtils::getChipCount(), chips + 5);

    tap(inRow("Accept", "sent you Daisy"));
    // The second gift is credited as well, but Olivia has had her gift for today, so sending one
    // back is refused.
    waitForText("same player once a day only");
    EXPECT_EQ(server.player().quantity(daisy), 1);
    tap("close");
    EXPECT_EQ(count(named("done")), 2);
    screenshot("gift-center-accepted");
    tap("removePopup");
    // Two of the three requests are done; Sofía's is still unanswered.
    EXPECT_EQ(textOf(named("giftBadge")), "1");
}

TEST_F(GiftJourney, AsksAreAnsweredAndFreeGiftsSentUpToTheDailyLimit) {
    arrive();
    receive(FB_APPREQUEST_TYPE::Ask, freeKey, 2, "Noah Bennett");
    openGifts();
    tap(inRow("clickSend", "Noah Bennett need 1 Key"));
    EXPECT_THAT(waitForDialog().message, HasSubstr("Hey, I just sent you a Key Package in Merrowdale!"));
    answerDialog("Send", {{"Noah Bennett"}});
    EXPECT_THAT(giftEvents(), ElementsAre(3));
    EXPECT_TRUE(stored().empty());
    // Answering the request for a key uses up today's gift of that type.
    EXPECT_FALSE(UserUtils::canSendGift(ItemType::Keys));

    tap(inRow("clickSend", "to Olivia Hart"));
    answerDialog("Cancel");
    // Still the one event from Noah's row: a cancelled dialog sends nothing.
    EXPECT_THAT(giftEvents(), ElementsAre(3));
    tap("removePopup");

    openGifts();
    EXPECT_FALSE(seesText("Olivia") || seesText("Noah"));
    EXPECT_FALSE(seesText("Greta"));
    // Greta's row lies further down the list, out of sight. A tap below the visible part must not
    // reach a hidden button there and start sending.
    const engine::Vec2 buttonBelowTheList(449, 26);
    tap(buttonBelowTheList);
    EXPECT_FALSE(isLoading());
    drag({250, 100}, {250, 300});
    tap(inRow("clickSend", "to Greta Lund"));
    answerDialog("Send", {{"Greta Lund"}});
    EXPECT_THAT(giftEvents(), ElementsAre(3));

    // The range holds 51 ids. Leaving out 9007 marks 50 friends as served, enough for the limit,
    // and keeps one row to tap.
    for (int id = 9001; id <= 9051; ++id) {
        if (id != 9007)
            UserUtils::addSendGiftFbid(std::to_string(id));
    }
    tap(inRow("clickSend", "to Priya Nair"));
    waitForText("You have reached today send gift limit.");
    EXPECT_FALSE(isLoading());
    tap("close");
    tap("removePopup");

    UserUtils::addSendGiftFbid("9007");
    openGifts();
    EXPECT_TRUE(sees("_emptyNotice"));
    screenshot("gift-center-empty");
}

TEST_F(GiftJourney, AFailedAcceptCanBeTriedAgainAndARefusedOneIsDropped) {
    arrive();
    receive(FB_APPREQUEST_TYPE::Gift, freeChips, 3, "Amara Okafor");
    receive(FB_APPREQUEST_TYPE::Gift, 999, 4, "Kenji Mori");
    const int chips = server.player().chips;
    openGifts();

    wire.spoil("item/claim_gift", Fault::ReplyLost);
    tap(inRow("Accept", "Amara Okafor sent you"));
    waitFor<ConnectionErrorPopupLayer>();
    tap("_close");
    // A lost reply does not tell whether the gift was claimed, so the request has to stay stored
    // for another try.
    EXPECT_EQ(stored().size(), 2U);
    tap(inRow("Accept", "Amara Okafor sent you"));
    answerDialog("Cancel");
    // The server had already credited the first try, so the second must not add another 5.
    EXPECT_EQ(server.player().chips, chips + 5);

    tap(inRow("Accept", "Kenji Mori sent you a gift"));
    waitForText("Oh No!");
    // The server's refusal is final: the request for item 999 is dropped instead of being offered
    // again.
    EXPECT_TRUE(stored().empty());
    EXPECT_THAT(giftEvents(), ElementsAre(4));
}

TEST_F(GiftJourney, AFacebookThatCannotBeCalledLeavesTheCenterUsable) {
    // Starts the game's surroundings early, so the call can be broken before the login makes it.
    prepare();
    java().breakCalls("fbGetAppRequests", JavaHost::Breakage::Fails);
    expectError("it was made to fail");
    // The lobby asks again in its time.
    arrive(2 * patience);
    receive(FB_APPREQUEST_TYPE::Ask, freeKey, 2, "Noah Bennett");
    java().breakCalls("fbFriends", JavaHost::Breakage::Fails);
    openGifts();
    EXPECT_FALSE(seesText("to Olivia Hart"));
    java().breakCalls("fbSendAppRequest", JavaHost::Breakage::Fails);
    tap(inRow("clickSend", "Noah Bennett need 1 Key"));
    settle();
    EXPECT_FALSE(isLoading());
    tap("removePopup");
    openGifts();
    // Nothing has been repaired in between, yet friends are listed and a gift can be sent: a
    // broken call fails once and the next one works.
    tap(inRow("clickSend", "to Olivia Hart"));
    answerDialog("Send", {{"Olivia Hart"}});
    EXPECT_THAT(giftEvents(), ElementsAre(3));
}

TEST_F(GiftJourney, TheResultOfAGiftSentBackIsNotTakenForAnotherRows) {
    arrive();
    receive(FB_APPREQUEST_TYPE::Gift, freeChips, 3, "Amara Okafor");
    openGifts();
    tap(inRow("Accept", "Amara Okafor sent you"));
    waitForDialog();
    // At once, as a player could while the thank-you gift waits for Facebook.
    tap(placeOf(inRow("clickSend", "to Olivia Hart")));
    answerDialog("Send");
    // The tap may or may not have opened a second dialog; either is accepted, and cancelling it
    // sends nothing.
    if (java().dialog())
        answerDialog("Cancel");
    EXPECT_THAT(giftEvents(), ElementsAre(4));
    // Neither the day's chips nor Olivia's row may be used up by the answer that belonged to
    // Amara's gift.
    EXPECT_TRUE(UserUtils::canSendGift(DataUtils::getItem(freeChips).itemType));
    EXPECT_TRUE(sees(inRow("clickSend", "to Olivia Hart")));
}

TEST_F(GiftJourney, AGuestIsOfferedFacebookInstead) {
    loginAsGuest();
    tap("giftCenterButtonTapped");
    waitFor<GuestFacebookPopupLayer>();
    EXPECT_FALSE(sees<GiftRequestPopupLayer2>());
}

} // namespace
