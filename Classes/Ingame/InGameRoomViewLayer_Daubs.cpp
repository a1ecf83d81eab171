/*
 * Daubs cells and puts power items on them. A drawn ball daubs the auto-daub cards, and a tap
 * daubs a cell whose number is drawn; for cards in view both ways meet in `daub`, which charges
 * the power, takes the cell's item and may call a bingo. `givePowerItemToRandomCell` spreads items
 * over the cards, where they wait for a daub.
 */
#include "Ingame/InGameRoomViewLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/CellNode.h"
#include "Ingame/RoundArt.h"
#include "Layer/TutorialLayer.h"

using namespace engine;

namespace {

void markValid(InGameCellData& cell) {
    cell.daubed = cell.validlyDaubed = true;
    CellNode(*cell.node).showDaub(cell);
}

bool takesItemsInView(const InGameCardData& card) {
    return card.inView && card.status == InGameCardStatus::Normal;
}

} // namespace

void InGameRoomViewLayer::drawBallWithNum(int number) {
    constexpr std::size_t mostSteps = 3;
    // The deck must learn the number even when nobody has auto-daub, because a later tap relies on
    // the cell being marked as drawn.
    deck().updateDrawedNum(number);
    if (!_autoDaubEnabled)
        return;
    for (InGameCardData* card : deck().getCards()) {
        for (InGameCellData* cell : card->cells) {
            if (card->inView && card->autoDaub && cell->number == number && !cell->free && !cell->daubed)
                daub(*cell);
        }
    }
    // Cards out of view do not go through `daub`, so their instant bingos and power steps are made
    // up for below.
    const std::vector<InGameCellData*> unseen = deck().updateDaubedNum(number);
    for (InGameCellData* cell : unseen) {
        if (cell->itemId == PowerItemId::InstantBingo)
            callBingo(*cell->card);
    }
    // Five such cells from one ball still give only 3 power steps, and two give 2.
    for (std::size_t step = 0; step < std::min(unseen.size(), mostSteps); ++step)
        powerUp();
}

void InGameRoomViewLayer::clickCell(Node* button) {
    auto* cell = button->getUserObject<InGameCellData>();
    if (!cell || cell->free)
        return;
    if (_tutorial)
        return daubTutorialCell(*cell);
    if (!cell->daubed && cell->drawn)
        return daub(*cell);

    // Reached by a cell that is already daubed, which loses its mark, or by one whose number is
    // not drawn, which gets a mark that does not count as valid.
    cell->daubed = !cell->daubed;
    cell->validlyDaubed = false;
    CellNode(*cell->node).showDaub(*cell);
    if (cell->daubed)
        MediaUtils::playEffect("daub.wav");
}

void InGameRoomViewLayer::daub(InGameCellData& cell) {
    const CellNode node(*cell.node);
    markValid(cell);
    // `std::exchange` sets the flag and gives its old value, so this runs at the first daub only:
    // removing a mark and daubing again earns no second charge.
    if (!std::exchange(cell.charged, true)) {
        powerUp();
        node.playDaub();
        cell.card->removeBlankCell(&cell);
    }
    if (cell.itemId != PowerItemId::None && !std::exchange(cell.itemTaken, true)) {
        MediaUtils::playEffect("item_cell.mp3");
        // The cell was marked valid above, before the call counts the card's bingos.
        if (cell.itemId == PowerItemId::InstantBingo)
            return callBingo(*cell.card);
        node.playItemTaken(cell.itemId);
    }
    MediaUtils::playEffect("daub.wav");
}

void InGameRoomViewLayer::daubTutorialCell(InGameCellData& cell) {
    // The overlay's rectangles are a little taller than the cells, and the script cannot go on from a neighbour.
    if (cell.number != getDrawnNumbers().back())
        return;
    daub(cell);
    // An empty rectangle keeps the player from tapping on until the next step opens a new one a
    // second later.
    _tutorial->setCanTouchRect({});
    drawingBall();
    runAfter(1, [this, number = cell.number] { pointAtNextTutorialStep(number); });
}

// Steps are looked up by the number just daubed: after 6 the hand moves to (182, 140). A number
// without a step leaves the overlay as it is.
void InGameRoomViewLayer::pointAtNextTutorialStep(int daubedNumber) {
    struct Step {
        int after;
        Rect touchable;
        Vec2 hand;
        const char* advice;
    };
    static constexpr Step steps[] = {
        {6, {206, 154, 39, 39}, {182, 140}, nullptr},
        {28, {285, 154, 39, 39}, {260, 140}, nullptr},
        {48, {425, 313, 90, 60}, {430, 313}, "Unleash your power!"},
    };
    const Step* step = std::ranges::find(steps, daubedNumber, &Step::after);
    if (step == std::end(steps))
        return;
    _tutorial->setCanTouchRect(step->touchable);
    _tutorial->setArrowPosition(step->hand.x, step->hand.y);
    _tutorial->setBoxVisible(false);
    if (step->advice) {
        _tutorial->setBoxImg("pop2.png");
        _tutorial->say(step->advice, {410, 263});
    }
}

void InGameRoomViewLayer::givePowerItemToRandomCell(PowerItemId item, int count) {
    if (_tutorial) {
        constexpr int lastOfTheRow = 23;
        // The cell is fixed so that the script can rely on it; `count` plays no part, and cell 23
        // has index 22.
        return givePowerItemToCell(item, deck().getCardDataById(1)->getCellDataByIndex(lastOfTheRow - 1));
    }
    if (item == PowerItemId::DoublePayout) {
        // Goes to no cell. `payoutRates` reads the flag whenever a card is counted, so cards
        // tallied earlier keep their single payout.
        _doublePayout = true;
        Node* badge = sceneChild(getCCBLayer(), DoublePayoutTag);
        if (!badge)
            return;
        badge->stopAllActions();
        badge->setVisible(true);
        return badge->runAction(roundArt::doublePayoutBadge());
    }

    const bool byColumn = item == PowerItemId::FiveFreeDaubs;
    // Each turn serves every card. A `count` of 2 gives each playable card in view up to two
    // items, while five free daubs ignore `count` and take one turn per column.
    for (int turn = 0; turn < (byColumn ? bingo::cardSide : count); ++turn) {
        for (InGameCardData* card : deck().getCards()) {
            if (takesItemsInView(*card))
                givePowerItemToCell(item,
                                    byColumn ? card->randomBlankCellFromColumn(turn) : card->randomBlankCellFromAll());
        }
        if (byColumn)
            deck().givePowerItemToCellsFromColumnNotInView(turn, item);
        else
            deck().givePowerItemToCellsNotInView(item);
    }
}

void InGameRoomViewLayer::givePowerItemToCell(PowerItemId item, InGameCellData* cell) {
    // There is no cell to give to, for instance when a card has no blank one left.
    if (!cell)
        return;
    // A mark that the player set too early is taken off, so that the cell can still be daubed for
    // its item.
    cell->daubed = false;
    cell->itemId = item;
    cell->free = cellTypeOf(item) == CellType::Free;
    CellNode(*cell->node).playItemGiven(*cell);
}

void InGameRoomViewLayer::assignPowerCells() {
    using enum PowerItemId;
    static constexpr int commonAndRare[] = {80, 20};
    // In treasure mode the list only sets the number of rounds: five treasures, each common with
    // 80 percent and rare with 20.
    for (const PowerItemId item : {Coin, Coin, Chest, Chest, Key}) {
        if (_gameMode == CardMode::Treasure)
            givePowerItemToRandomCell(randomFromPercent(commonAndRare) == 0 ? CommonTreasure : RareTreasure, 1);
        else
            givePowerItemToRandomCell(item, 1);
    }
}
