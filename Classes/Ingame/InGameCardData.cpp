/*
 * Finds a card's cells by index and picks blank ones at random, taking each picked cell off the
 * blank list.
 */
#include "Ingame/InGameCardData.h"

#include "engine/core/Random.h"

#include <algorithm>

InGameCellData* InGameCardData::getCellDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(cells) ? cells[index].get() : nullptr;
}

InGameCellData* InGameCardData::randomBlankCellFromColumn(int column) {
    std::vector<InGameCellData*> candidates;
    std::ranges::copy_if(_blankCells, std::back_inserter(candidates),
                         [&](const InGameCellData* cell) { return cell->column == column; });
    return takeOneOf(candidates);
}

InGameCellData* InGameCardData::takeOneOf(const std::vector<InGameCellData*>& candidates) {
    if (candidates.empty())
        return nullptr;
    // Copied out first, because candidates may be _blankCells itself, which the removal below
    // changes.
    InGameCellData* cell = candidates[engine::Random::below(static_cast<int>(candidates.size()))];
    removeBlankCell(cell);
    return cell;
}
