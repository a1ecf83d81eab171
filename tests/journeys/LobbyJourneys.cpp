/*
 * Plays through the lobby with taps and drags, and checks both what the screen shows and which
 * requests went out. Each journey logs in, sets the scene through the fixture's server and wire
 * objects, and then acts; a fault, hold or edit has to be in place before the step that sends the
 * request. Player changes go through changePlayer(), and an empty change serves to show the lobby
 * afresh. A room's tap takes effect late, so time must pass before a missing request proves
 * anything.
 */
#include "AppDelegate.h"
#include "CCExtensions/CCRadioMenu.h"
#include "Inventory/Carousel.h"
#include "Inventory/InventoryHomeLayer.h"
#include "Inventory/LevelButton.h"
#include "MainScene.h"
#include "Popup/Lobby/EmptyPopupLayer.h"
#include "Popup/Lobby/RoomDetailPopupLayer.h"
#include "Popup/Shop/IBPromoPopup2.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "Startup/PlayMethodLayer.h"
#include "WaitingRoomLayer_i.h"
#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "tests/journeys/Journey.h"

namespace {

class LobbyJourney : public Journey {
protected:
    static constexpr engine::Vec2 tile{320, 204};
    static constexpr engine::Vec2 infoIcon{445, 268};

    // Gives null when the carousel has no tile of that name, which the journey with the broken
    // room pack relies on.
    LevelButton* tileOf(const std::string& room) {
        return static_cast<LevelButton*>(waitFor<Carousel>().findByName(room));
    }
    // Lets half a second of scrolling finish before measuring, so a call also moves game time on.
    // The room must have a tile, as its pointer is used straight away.
    bool inTheMiddle(const std::string& room) {
        advance(0.5);
        return std::abs(tileOf(room)->convertToWorldSpace({}).x - tile.x) < 1;
    }
};

TEST_F(LobbyJourney, ShowsThePlayersFiguresCountdownsAndTips) {
    loginAsGuest();
    server.editConditions([](server::Conditions& conditions) { conditions.promotion = true; });
    changePlayer([](server::Player& player) {
        player.name = "Maximiliana von Überall";
        player.level = 4;
        player.experience = 62;
        player.chips = 999'999;
        player.gems = 1'234'567;
        player.coins = 12'345'678;
        player.freeCardsUntil = player.doubleRewardsUntil = engine::Clock::nowSeconds() + 3600;
    });
    EXPECT_TRUE(seesText("Exp 0/20"));
    // Name and level show as they were stored when the bar was built.
    changePlayer([](server::Player&) {});
    // The figures shorten in steps: 999,999 chips stand in full, 1,234,567 gems become 1234k, and
    // 12,345,678 coins, which would be 12345k, stop at 9999k. The name keeps its first twelve
    // characters, the space included, before the dots.
    for (const char* shown : {"999999", "1234k", "9999k", "Maximiliana ...", "Exp 62/", " in 11:59"})
        EXPECT_TRUE(seesText(shown)) << shown;
    screenshot("lobby");

    EXPECT_TRUE(seesText("Daub quickly"));
    advance(10);
    // Of the 3600 seconds a little more than ten are gone, which leaves 59 minutes and some
    // seconds on both countdowns; the seconds are left out of the match.
    EXPECT_EQ(count(text("00:59:")), 2);
    tap("Every tournament bingo lifts your rank.");
    waitFor<WaitingRoomLayer_i>();
    EXPECT_EQ(UserUtils::getRoomId(), 154010);
}

TEST_F(LobbyJourney, HasItsSmallSize) {
    loginAsGuest(Resolution::SD);
    screenshot("lobby");
    EXPECT_TRUE(inTheMiddle("Clover Meadow"));
}

TEST_F(LobbyJourney, EachButtonOpensItsTabOfTheShop) {
    loginAsGuest();
    const std::pair<const char*, const char*> buttons[] = {
        {"addTicketTapped", "Keys"},
        {"addPowerTapped", "Power"},
        {"addCoinsTapped", "Coins"},
        {"saleButtonTapped", "Specials"},
        {"InventoryMenuLayer::addChipsTapped", "Chips"},
        {"InventoryMenuLayer::addGemTapped", "Gems"},
        {"InventoryMenuLayer::shopButtonTapped", "Specials"},
    };
    for (const auto& [button, tab] : buttons) {
        tap(button);
        const auto* item = dynamic_cast<engine::Button*>(waitFor(exactText(tab).in(ofType<CCRadioMenu>())).getParent());
        EXPECT_TRUE(item && item->isSelected()) << button;
        tap(picture("round_close.png"));
        waitUntilGone<ShopPopupLayer>();
    }
}

TEST_F(LobbyJourney, TheCarouselTellsSwipesTapsAndFumblesApart) {
    loginAsGuest();
    // None of these gestures may turn the carousel or enter a room. This swipe covers 115 units in
    // 0.2 seconds and falls short, while the one of 125 units further down turns it. The next
    // covers 250 but takes 0.7 seconds, the third runs vertically, and the fourth moves just 8
    // units.
    drag({400, 204}, {285, 204}, 0.2);
    drag({450, 204}, {200, 204}, 0.7);
    drag({320, 280}, {320, 110}, 0.2);
    drag(tile, tile + engine::Vec2(8, 0), 0.1);
    advance(0.5);
    tap(tile);
    tap(tile);
    advance(0.5);
    longPress(picture("154000_roomimage_large.png"), 2.1);
    EXPECT_TRUE(inTheMiddle("Clover Meadow"));
    EXPECT_EQ(wire.count("game/enter_room"), 0);

    drag({400, 204}, {275, 204}, 0.2);
    EXPECT_TRUE(inTheMiddle("Seashell Bay"));
    screenshot("lobby-locked-room");
    tap(tile);
    advance(0.5);
    EXPECT_EQ(wire.count("game/enter_room"), 0);

    for (int turn = 0; turn < 10; ++turn)
        tap("nextRoomTapped");
    tap("previousRoomTapped");
    EXPECT_TRUE(inTheMiddle("Starlight Station"));
}

TEST_F(LobbyJourney, ARoomsTapIsDroppedWhenAPopupHasOpenedSince) {
    loginAsGuest();
    // Found before the first tap, so that nothing comes between the two taps.
    const engine::Vec2 shop = aimAt("addCoinsTapped");
    tap(tile);
    tap(shop);
    advance(2);
    EXPECT_TRUE(sees<ShopPopupLayer>());
    EXPECT_EQ(wire.count("game/enter_room"), 0);
}

TEST_F(LobbyJourney, ARoomsTapIsDroppedWhenATipEntersARoomMeanwhile) {
    loginAsGuest();
    const engine::Vec2 tip = aimAt("Every tournament bingo lifts your rank.");
    // Keeps the tip's request unanswered, so the lobby is still there when the room's delayed tap
    // falls due. A second request or another room id at the end would mean that the tap got
    // through.
    wire.hold("game/enter_room");
    tap(tile);
    tap(tip);
    advance(1);
    wire.release();
    waitFor<WaitingRoomLayer_i>();
    settle();
    EXPECT_EQ(wire.count("game/enter_room"), 1);
    EXPECT_EQ(UserUtils::getRoomId(), 154010);
}

TEST_F(LobbyJourney, RoomDetailsShowTheLevelOrEnter) {
    loginAsGuest();
    showRoom("Seashell Bay");
    tap(infoIcon);
    waitForText("Lv 2");
    advance(0.6);
    screenshot("room-details-locked");
    EXPECT_FALSE(sees("_playButton"));
    tap("clickClose");

    showRoom("Clover Meadow");
    tap(infoIcon);
    waitFor(picture("Pattern_3.png"));
    screenshot("room-details");
    // Refuses one request. The details have to stay open behind the error, as the button is tapped
    // again without showing them anew.
    wire.refuse("game/enter_room", "The room is full.");
    tap("_playButton");
    waitForText("The room is full.");
    tap("Ok");
    tap("_playButton");
    waitFor<WaitingRoomLayer_i>();
}

TEST_F(LobbyJourney, FailuresEndInTheirPopupsWithAWayOn) {
    loginAsGuest();
    wire.refuse("game/enter_room", "Closed for cleaning.");
    tap(tile);
    waitForText("Closed for cleaning.");
    tap("Ok");
    wire.spoil("game/enter_room", Fault::Dropped);
    tap(tile);
    tap("_close");

    enterRoom("Clover Meadow");
    // Going back to the lobby asks for the daily bonus. With a faulty answer the way on is
    // Reconnect, which ends at the choice of how to play.
    wire.spoil("user_daily_bonus", Fault::NoGetInfo);
    tap("Lobby");
    tap("Reconnect");
    waitFor<PlayMethodLayer>();
}

TEST_F(LobbyJourney, ABrokenTipsFileOrRoomPackCostsOnlyItself) {
    loginAsGuest();
    const std::string folder = engine::FileUtils::writableFolder();
    // The JSON breaks off inside an array, and the plist below inside its first tag, so neither
    // can be parsed.
    engine::FileUtils::writeAtomically(folder + "tips.txt", "{\"news_tips\": [");
    engine::FileUtils::writeAtomically(folder + "room/152000/152000_room_image.plist", "<plist");
    allowError("152000_room_image.plist");
    changePlayer([](server::Player&) {});
    tap("tipsTapped");
    EXPECT_TRUE(seesText("Welcome to Merrowdale!"));
    EXPECT_FALSE(tileOf("Jungle Ruins"));
    EXPECT_TRUE(tileOf("Starlight Station"));
}

TEST_F(LobbyJourney, TheSecretRoomIsBoughtFromTheStore) {
    loginAsGuest();
    changePlayer([](server::Player&) {});
    showRoom("Dragon's Hoard");
    EXPECT_TRUE(seesText("$"));
    screenshot("lobby-secret-room");
    tap(tile);
    answerDialog("Buy");
    waitForText("Room is unlocked");
    tap("Ok");
    enterRoom("Dragon's Hoard");
    EXPECT_TRUE(tracked("viral-room|unlock-by-money"));
}

TEST_F(LobbyJourney, ArrivalPopupsComeInOrderAndMostOnlyAfterALogin) {
    loginAsGuest();
    server.setTournamentScore(12);
    server.finishTournament();
    // Puts the bonus back by a day, so that the coming login finds another one due.
    server.editPlayer([](server::Player& player) { player.bonusDay -= 1; });
    server.editConditions(
        [](server::Conditions& conditions) { conditions.promotion = conditions.specialOffer = true; });
    for (const auto& [item, value] : {std::pair("notice_id", "1"), {"msg_id", "5"}, {"rwd_expiry", "2000000000"}})
        MobileGame::UserData::getInstance()->setDictionaryItem(Keys::pushNotificationInfo, item, value);
    AppDelegate::getMainScene()->goToPlayMethod();
    chooseGuest();

    const std::pair<Target, const char*> chain[] = {
        {"Daily Bonus", "Popup::removePopup"},
        {"You've just earned 100 Coins and 1 Key", "close"},
        {"Shop now", "closeButtonTapped"},
        {ofType<IBPromoPopup2>(), "closeButtonTapped"},
        {"Tournament Results", "Popup::removePopup"},
    };
    for (const auto& [popup, close] : chain) {
        waitFor(popup);
        // A single popup at a time: each comes after the one before is closed, not on top of it.
        EXPECT_EQ(count(ofType<Popup>()), 1);
        tap(close);
    }
    EXPECT_FALSE(sees<Popup>());

    // An arrival without a login brings the Daily Bonus alone, and the notice is not reported a
    // second time.
    changePlayer([](server::Player&) {});
    waitForText("Daily Bonus");
    tap("Popup::removePopup");
    EXPECT_FALSE(sees<Popup>());
    EXPECT_EQ(wire.count("notice/open"), 1);
}

TEST_F(LobbyJourney, TheUnlockPopupAnnouncesOnlyARoomThatIsUnlocked) {
    loginWithFacebook();
    auto& lobby = waitFor<InventoryHomeLayer>();
    lobby.openUnlockSecretRoomPopup(153000);
    tap("Ask Friends");
    screenshot("secret-room-unlock");
    answerDialog("Cancel");
    tap("Popup::removePopup");

    // Tells the client of three tickets before the server has granted them, so the popup offers
    // Unlock and the room must still stay locked.
    const auto enoughTickets = [](Json::Value& reply) { reply["getinfo"]["user_room_status"][0]["ticket_cnt"] = 3; };
    wire.editReply("user_room_status", enoughTickets, 2);
    lobby.openUnlockSecretRoomPopup(153000);
    tap("Unlock");
    // The answer must be in first, or the missing text would prove nothing.
    settle();
    EXPECT_FALSE(seesText("Secret Room is unlocked!"));
    server.grant(170001, 3);
    tap("Unlock");
    waitForText("Secret Room is unlocked!");
    EXPECT_TRUE(UserUtils::isUnlockedSecretRoomId(153000));
}

TEST_F(LobbyJourney, TheEmptyStockPopupLeadsToTheShop) {
    loginAsGuest();
    openPopup(EmptyPopupLayer::create(), Popup::topmostParent());
    aimAt("keyButtonTapped");
    screenshot("empty-stock");
    tap("keyButtonTapped");
    // Looks inside the shop, since the empty-stock popup stays open beneath it and is used again
    // afterwards.
    tap(picture("round_close.png").in(ofType<ShopPopupLayer>()));
    waitUntilGone<ShopPopupLayer>();
    tap("treasureButtonTapped");
    EXPECT_FALSE(sees<Popup>());
}

} // namespace
