/*
 * Follows power items through a round: daubs charge the bar, the server names an item, and a tap
 * on the power button fires it onto the cards. startWithOnly() limits what the player owns, so a
 * journey knows which item will come, or that power has to be bought. Requests are counted and
 * dropped on the way, to show that an item or a purchase is booked once and survives a failure.
 */
#include "tests/journeys/RoundJourney.h"

namespace {

constexpr engine::Vec2 powerButton{470, 343};

class PowerJourney : public RoundJourney {
protected:
    /// Four cards on auto-daub, two of them out of view.
    void startWithOnly(PowerItemId item) {
        sitDown("Clover Meadow", [&](server::Player& player) {
            // Whole-number division puts the ids 100000 to 100099 in one group: 100007 / 100 is
            // 1000. Clearing it leaves the player with at most the one power item added below.
            std::erase_if(player.items, [](const auto& owned) { return owned.first / 100 == 1000; });
            if (item != PowerItemId::None)
                player.items[static_cast<int>(item)] = 1;
            // Applied here, so a journey has to set _gems before it calls startWithOnly().
            if (_gems)
                player.gems = *_gems;
        });
        startRound(4, 4);
    }
    void waitForItem() { waitFor("_powerItemSprite", 60); }
    static int cellsWith(int cardId, PowerItemId item) {
        return countCells(cardId, [&](const InGameCellData& cell) { return cell.itemId == item; });
    }

    std::optional<int> _gems;
};

// The two bounds are for the cells that a single card gains, not for all four cards together.
struct Power {
    PowerItemId item;
    int fewestCells;
    int mostCells;
};

// Lets the test framework name a parameter by its number instead of printing its bytes.
std::ostream& operator<<(std::ostream& stream, const Power& power) {
    return stream << static_cast<int>(power.item);
}

class EachPower : public PowerJourney, public testing::WithParamInterface<Power> {};

TEST_P(EachPower, LandsOnEveryCardAndIsUsedUp) {
    const auto [item, fewest, most] = GetParam();
    startWithOnly(item);
    waitForItem();
    // Cells may carry the item already, so the gain is what counts; card 1's figure is used for
    // all four cards.
    const int before = cellsWith(1, item);
    if (item == PowerItemId::FiveFreeDaubs)
        portrait("round-power-ready");
    tap(powerButton);
    // The second tap must not use an item again, hence the single request expected below.
    tap(powerButton);
    if (item == PowerItemId::FiveFreeDaubs)
        screenshot("round-power-fired");
    settle();
    for (int id = 1; id <= 4; ++id)
        EXPECT_THAT(cellsWith(id, item) - before, testing::AllOf(testing::Ge(fewest), testing::Le(most))) << id;
    EXPECT_EQ(server.player().powerItems(), 0);
    EXPECT_EQ(wire.count("game/use_power_item"), 1);
    // Auto-daub goes on during these seven seconds, yet must not charge the bar for another item.
    advance(7);
    EXPECT_EQ(wire.count("game/get_power_item"), 1) << "the bar charged during its cool-down";

    const bool doubled = item == PowerItemId::DoublePayout;
    EXPECT_EQ(sees("doublePayout"), doubled);
    if (doubled)
        screenshot("round-double-payout");
    finishRound();
    int daubs = 0;
    // The free cell is counted with the daubed ones and then taken off: ten counted cells make
    // nine daubs. With the double payout those nine would give 18 experience.
    for (int id = 1; id <= 4; ++id)
        daubs += countCells(id, [](const InGameCellData& cell) { return cell.validlyDaubed || cell.free; }) - 1;
    if (item != PowerItemId::InstantBingo) {
        EXPECT_EQ(game().getReward().exp, doubled ? 2 * daubs : daubs);
    }
}

INSTANTIATE_TEST_SUITE_P(Powers, EachPower,
                         testing::Values(Power{PowerItemId::FreeDaub, 1, 2}, Power{PowerItemId::FiveFreeDaubs, 5, 5},
                                         Power{PowerItemId::InstantBingo, 1, 1}, Power{PowerItemId::Coin, 1, 1},
                                         Power{PowerItemId::Chip, 1, 1}, Power{PowerItemId::Gem, 1, 1},
                                         Power{PowerItemId::Chest, 1, 1}, Power{PowerItemId::DoublePayout, 0, 0}));

TEST_F(PowerJourney, AutoDaubedInstantBingosCallByThemselvesAndEndTheRound) {
    startWithOnly(PowerItemId::InstantBingo);
    waitForItem();
    tap(powerButton);
    waitFor<PayoutPopupLayer2>(240);
    // At least one for each of the four cards, with no call made by the journey itself.
    EXPECT_GE(server.player().statistic("bingo"), 4);
    EXPECT_FALSE(heard("round over"));
    const int balls = game().getDrawBallCount();
    advance(10);
    EXPECT_EQ(game().getDrawBallCount(), balls);
}

TEST_F(PowerJourney, OnlyACellsFirstDaubCharges) {
    sitDown();
    startRound(1);
    waitForBall(30);
    std::vector<InGameCellData*> drawn;
    std::ranges::copy_if(card(1).cells, std::back_inserter(drawn),
                         [](const InGameCellData* cell) { return cell->drawn && !cell->free; });
    ASSERT_GE(drawn.size(), 4U);
    // Seven taps on three different cells; the four repeats must add nothing to the bar.
    for (const int index : {0, 0, 0, 0, 0, 1, 2})
        tapCell(*drawn[index]);
    advance(1);
    EXPECT_TRUE(sees(picture("powerbar_45.png")));

    // The other order of arrival: the bar is full before the server has named the item.
    wire.hold("game/get_power_item");
    tapCell(*drawn[3]);
    advance(1);
    EXPECT_FALSE(sees("_powerItemSprite"));
    wire.release();
    waitFor("_powerItemSprite", 1);
}

TEST_F(PowerJourney, AfterThreeFailedGetsTheNextDaubAsksAgain) {
    // Uses up the first three requests. Once the message is closed, auto-daub brings the next
    // daub, whose request gets through.
    wire.spoil("game/get_power_item", Fault::Dropped, 3);
    startWithOnly(PowerItemId::Gem);
    waitForText("Unstable Connection", 60);
    EXPECT_EQ(wire.count("game/get_power_item"), 3);
    tap("Ok");
    waitForItem();
    // Two requests to use the item get lost. It has to be sent again without another tap until the
    // server has booked it.
    wire.spoil("game/use_power_item", Fault::Dropped, 2);
    tap(powerButton);
    waitUntil("the power to be used up", [&] { return server.player().powerItems() == 0; });
}

TEST_F(PowerJourney, TheBubbleSellsPowerForGemsAndComesBackAfterAFailure) {
    startWithOnly(PowerItemId::None);
    waitFor("buyPowerButtonTapped", 60);
    portrait("round-power-bubble");
    const int gems = server.player().gems;
    wire.spoil("item/buy", Fault::Dropped);
    tap("buyPowerButtonTapped");
    tap("buyPowerButtonTapped");
    waitForItem();
    // Two taps but one paid purchase. The ten items bought, less the one fired, leave the 9
    // checked below.
    EXPECT_EQ(server.player().gems, gems - 5);
    tap(powerButton);
    settle();
    EXPECT_EQ(server.player().powerItems(), 9);
}

TEST_F(PowerJourney, WithoutGemsTheBuyListSellsPowerForCoins) {
    _gems = 9;
    startWithOnly(PowerItemId::None);
    waitForItem();
    tap(powerButton);
    waitForText("15 Power");
    portrait("round-power-list");
    const int coins = server.player().coins;
    wire.refuse("item/buy", "Sold out.");
    tap("700");
    waitForText("Sold out.");
    tap("Ok");
    // Tapped without opening the list again, so the list must have stayed open behind the refusal.
    tap("700");
    waitForText("Win with");
    EXPECT_EQ(server.player().coins, coins - 700);
    tap(powerButton);
    settle();
    // Fifteen bought and one used.
    EXPECT_EQ(server.player().powerItems(), 14);
}

} // namespace
