#include "Ingame/InGameRoomDataHandler.h"

#include <gtest/gtest.h>

namespace {

class Cards : public testing::Test {
protected:
    ~Cards() override { engine::drainAutoreleasePool(); }

    InGameCardData& card(int id) { return *deck.getCardDataById(id); }
    int itemsOn(int id) {
        return static_cast<int>(
            std::ranges::count_if(card(id).cells, [](auto& cell) { return cell->itemId != PowerItemId::None; }));
    }

    InGameRoomDataHandler& deck = *InGameRoomDataHandler::sharedInGameRoomDataHandle();
};

TEST_F(Cards, AreDealtWithDistinctNumbersOfEachColumn) {
    deck.init(200, {true, false, true});
    std::set<int> everSeen;
    for (const InGameCardData* dealt : deck.getCards()) {
        std::set<int> numbers;
        for (const InGameCellData* cell : dealt->cells) {
            EXPECT_EQ((cell->number - 1) / 15, (cell->position - 1) / 5);
            EXPECT_EQ(cell->free, cell->position == 13);
            numbers.insert(cell->number);
        }
        EXPECT_EQ(numbers.size(), 25U);
        EXPECT_EQ(dealt->autoDaub, dealt->cardId == 1 || dealt->cardId == 3);
        everSeen.merge(numbers);
    }
    EXPECT_EQ(everSeen.size(), 75U);
    EXPECT_FALSE(deck.getCardDataById(0));
    EXPECT_FALSE(deck.getCardDataById(201));
}

TEST_F(Cards, AutoDaubSkipsTheCentreWrongDaubsAndUnpaidCards) {
    deck.init(2, {true, false});
    card(1).getCellDataByIndex(0)->daubed = true;
    EXPECT_TRUE(deck.updateDaubedNum(card(1).getCellDataByIndex(1)->number).empty());

    std::size_t daubed = 0;
    for (int number = 0; number <= 76; ++number) {
        deck.updateDrawedNum(number);
        daubed += deck.updateDaubedNum(number).size();
    }
    EXPECT_EQ(daubed, 23U);
    EXPECT_EQ(card(1).randomBlankCellFromAll(), card(1).getCellDataByIndex(0));
    EXPECT_FALSE(card(1).randomBlankCellFromAll());
}

TEST_F(Cards, CallsAreReportedOneAtATimeInCardOrder) {
    deck.init(3, {});
    card(3).callState = card(2).callState = BingoCallState::Queued;
    EXPECT_EQ(deck.getCardDataCallingBingo(), &card(2));
    card(2).callState = BingoCallState::Sent;
    EXPECT_FALSE(deck.getCardDataCallingBingo());
    card(2).callState = BingoCallState::Answered;
    EXPECT_EQ(deck.getCardDataCallingBingo(), &card(3));
}

TEST_F(Cards, ItemsReachOnlyBlankCellsOfNormalCardsOutOfView) {
    deck.init(3, {});
    card(1).inView = true;
    card(2).status = InGameCardStatus::Bingo;
    for (int given = 0; given < 6; ++given)
        deck.givePowerItemToCellsFromColumnNotInView(2, PowerItemId::FiveFreeDaubs);
    EXPECT_EQ(itemsOn(3), 4);
    for (int given = 0; given < 30; ++given)
        deck.givePowerItemToCellsNotInView(PowerItemId::Coin);

    EXPECT_EQ(itemsOn(1) + itemsOn(2), 0);
    EXPECT_EQ(itemsOn(3), 24);
    for (const InGameCellData* cell : card(3).cells)
        EXPECT_EQ(cell->getCellType(), cell->column == 2 ? CellType::Free : CellType::Coin);
}

} // namespace
