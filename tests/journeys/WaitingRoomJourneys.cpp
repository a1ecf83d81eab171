/*
 * Drives the waiting room before a round: buying cards and auto-daub, leaving for a refund,
 * running short of money, losing requests, reading the help and chatting. Many journeys enter
 * through one helper, which keeps a copy of the player so that balances can be compared with it
 * after a refund. Faults and edited replies are set up before the step that sends the request they
 * concern.
 */
#include "AppDelegate.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Round/ChatRoomPopupLayer.h"
#include "Popup/Shop/DoublePayoutPopupLayer.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "WaitingRoomLayer_i.h"
#include "tests/journeys/Journey.h"

namespace {

class WaitingRoomJourney : public Journey {
protected:
    // The copy is taken after the change and before the room is entered, so it holds the balances
    // the player walked in with.
    void enterWith(const std::function<void(server::Player&)>& change = [](server::Player&) {}) {
        loginAsGuest();
        changePlayer(change);
        _before = server.player();
        enterRoom("Clover Meadow");
    }
    // Checks the server's record and the client's own counters, because a refund that reached only
    // one of them would leave the two apart. The client's token count corresponds to the server's
    // gems.
    void expectNothingSpent() {
        EXPECT_EQ(server.player().chips, _before.chips);
        EXPECT_EQ(server.player().gems, _before.gems);
        EXPECT_EQ(UserUtils::getChipCount(), _before.chips);
        EXPECT_EQ(UserUtils::getTokenCount(), _before.gems);
    }

private:
    server::Player _before;
};

TEST_F(WaitingRoomJourney, LeavingBeforeTheRoundRefundsCardsAndAutoDaub) {
    enterWith();
    screenshot("waiting-room");
    EXPECT_EQ(music(), "audio/bgm/154000.mp3");
    buyCards(4, 3);
    advance(1);
    screenshot("waiting-countdown");
    // Shows that the purchase did cost chips; otherwise the comparison at the end would pass
    // without a refund.
    EXPECT_EQ(server.player().chips, 192);
    tap("Lobby");
    waitForText("your consumable items have been refunded.");
    // Time runs on while the message is open, and the refund must still stand afterwards.
    advance(20);
    tap("Ok");
    waitForLobby();
    expectNothingSpent();
}

TEST_F(WaitingRoomJourney, AutoDaubPreselectsWhatThePlayerCanAffordAndShortagesLeadToTheShop) {
    // 11 chips pay for five normal cards but not for six, and 5 gems do not pay for three treasure
    // cards.
    enterWith([](server::Player& player) {
        player.chips = 11;
        player.gems = 5;
    });
    for (const auto& [button, shortage] : {std::pair("choose_normal_6.png", "Not Enough Chips"),
                                           std::pair("choose_treasure_3.png", "Not Enough Gems")}) {
        tap(picture(button));
        waitForText(shortage);
        tap("close");
    }
    // Five cards are chosen, but the gems cover auto-daub for only 3 of them, so the label starts
    // there.
    tap(picture("choose_normal_5.png"));
    EXPECT_EQ(textOf("_numLabelBMfont"), "3 of 5");
    EXPECT_TRUE(seesText("Discount: 15 %"));
    screenshot("waiting-auto-daub");
    // Four taps are more than the two steps from 3 to 5, so the count has to stop at the number of
    // cards.
    for (int taps = 0; taps < 4; ++taps)
        tap("addAutoDaubCardTapped");
    EXPECT_EQ(textOf("_numLabelBMfont"), "5 of 5");
    tap("buyAutoDaubTapped");
    waitFor<ShopPopupLayer>();
    // The shortage is noticed on the client: the shop opens before any auto-daub request goes out.
    EXPECT_EQ(wire.count("game/auto_daub"), 0);
}

TEST_F(WaitingRoomJourney, CardsThatTheRoomDoesNotPriceAreNotSoldAsFree) {
    // Takes the price for eight cards out of every room. This has to be in place before the login,
    // or the client could already hold the full list.
    wire.editReply("room_list", [](Json::Value& reply) {
        for (Json::Value& room : reply["getinfo"]["room_list"])
            room["chip"].removeMember("8");
    });
    // With no chips at all, a missing price read as 0 would still look affordable and lead on to
    // the auto-daub step.
    enterWith([](server::Player& player) { player.chips = 0; });
    ASSERT_EQ(wire.count("room_list"), 1);
    tap(picture("choose_normal_8.png"));
    advance(1);
    EXPECT_FALSE(sees("buyAutoDaubTapped"));
    EXPECT_TRUE(sees(picture("choose_normal_8.png")));
}

/// The request that is lost, and whether the server has acted on it.
class LostPurchase : public WaitingRoomJourney, public testing::WithParamInterface<std::tuple<std::string, Fault>> {};

// Loses one request of a purchase, or of the refund for it, then logs in again. The refund has to
// cover cards and auto-daub in each case, and the balances must come out the same whether or not
// the server had acted on the lost request.
TEST_P(LostPurchase, IsRefundedAtTheNextLogin) {
    const auto& [request, fault] = GetParam();
    enterWith();
    wire.spoil(request, fault);
    tap(picture("choose_normal_2.png"));
    tap("buyAutoDaubTapped");
    // The refund request goes out on leaving the room, so only this case needs the tap.
    if (request == "game/refund")
        tap("Lobby");
    waitForText("Your consumable items have been refunded.");
    EXPECT_EQ(UserUtils::getRefundType(), RefundType::CardsAndAutoDaub);

    tap("Reconnect");
    // The refund sent at login is dropped as well, so the retry has to bring it through before the
    // refund type is cleared.
    wire.spoil("game/refund_auto_daub", Fault::Dropped);
    chooseGuest();
    tap("Retry");
    waitForLobby();
    EXPECT_EQ(UserUtils::getRefundType(), RefundType::None);
    expectNothingSpent();
}

INSTANTIATE_TEST_SUITE_P(WaitingRoom, LostPurchase,
                         testing::Values(std::tuple("game/buy_card", Fault::Dropped),
                                         std::tuple("game/buy_card", Fault::ReplyLost),
                                         std::tuple("game/buy_card", Fault::WrongTypes),
                                         std::tuple("game/refund", Fault::Dropped)));

TEST_F(WaitingRoomJourney, PaidCardsCountDownEvenWhenTheOpeningRequestFailed) {
    loginAsGuest();
    // Only the status request on entering is dropped. The purchase after it goes through, and the
    // sounds for 3 and 1 show that the countdown still ran.
    wire.spoil("sub_room_status", Fault::Dropped);
    enterRoom("Clover Meadow");
    tap("_close");
    buyCards(1);
    waitUntilGone<WaitingRoomLayer_i>();
    EXPECT_TRUE(heard("go3.mp3") && heard("go1.mp3"));
}

TEST_F(WaitingRoomJourney, ARoundThatBeganLongAgoIsLost) {
    enterWith();
    buyCards(2);
    toBackground();
    // The clock jumps while the app is in the background, so the round begins without the player.
    // No auto-daub was bought, so the refund is for cards alone.
    skipTime(25);
    toForeground();
    waitFor<ConnectionErrorPopupLayer>();
    EXPECT_EQ(UserUtils::getRefundType(), RefundType::Cards);
}

TEST_F(WaitingRoomJourney, TheTournamentGreetsWithItsBonusAndSellsOneKindOfCard) {
    loginAsGuest();
    enterRoom("Champions' Hall");
    waitForText("10 chips bonus for you to play in the Tournament!");
    tap("close");
    screenshot("waiting-tournament");
    EXPECT_FALSE(seesText("Treasure Cards"));
    buyCards(2, 0, "tournament");
    // Tournament cards are sent as mode 1, like normal cards; mode 2 is for treasure cards, which
    // this room does not sell.
    EXPECT_EQ(wire.last("game/buy_card").field("mode"), "1");
}

TEST_F(WaitingRoomJourney, RoomsUseTheirDownloadedArt) {
    loginAsGuest();
    changePlayer([](server::Player& player) { player.level = 20; });
    // One tune is recognised by its number and the other by its room folder, while both
    // backgrounds must come from the downloaded files.
    for (const auto& [room, tune] : {std::pair("Candy Lane", "151001"), std::pair("Jungle Ruins", "room/152000/")}) {
        enterRoom(room);
        EXPECT_THAT(music(), testing::HasSubstr(tune));
        EXPECT_THAT(AppDelegate::getMainScene()->getIngameBGPath(), testing::HasSubstr("/files/room/"));
        tap("Lobby");
        waitForLobby();
    }
}

TEST_F(WaitingRoomJourney, TheCardsAreExplained) {
    enterWith();
    tap("TreasureCardInfoTapped");
    aimAt("clickPlay");
    screenshot("treasure-card-info");
    tap("clickPlay");
    tap("NormalCardInfoTapped");
    aimAt("_btnBuy");
    screenshot("normal-card-info");
    tap("_btnBuy");
    waitFor<DoublePayoutPopupLayer>();
    settle();
    EXPECT_FALSE(sees("_btnPlay1"));
}

TEST_F(WaitingRoomJourney, ChatShowsWhatIsTypedAndOutlivesAFailedPoll) {
    enterWith();
    wire.spoil("chat/get", Fault::Dropped);
    tap("chatButtonTapped");
    // An ampersand, a percent sign, an emoji and Cyrillic letters all have to survive the
    // request's encoding and the display.
    for (const char* line : {"Hello & good luck, 100% 🎉", "Второй раз"}) {
        tap("chatInput");
        type(line);
        EXPECT_TRUE(seesText(std::string(line) + "|"));
        screenshot("chat");
        tap("Send");
        waitForText(server.player().name + ": " + line);
    }
    advance(10);
    // Later polls must not add a line again that is already shown.
    EXPECT_EQ(count(text("Второй раз")), 1);
    // Nothing has been typed since the last message, so this tap must not send a third one.
    tap("Send");
    EXPECT_EQ(wire.count("chat/add"), 2);
    tap("ChatRoomPopupLayer::closeButtonTapped");
    EXPECT_FALSE(sees<ChatRoomPopupLayer>());
}

} // namespace
