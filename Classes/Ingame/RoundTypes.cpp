/*
 * Maps the item a cell carries to the class of reward it counts towards, by searching a small
 * constant table.
 */
#include "Ingame/RoundTypes.h"

#include <utility>

CellType cellTypeOf(PowerItemId item) {
    static constexpr std::pair<PowerItemId, CellType> types[] = {
        {PowerItemId::FreeDaub, CellType::Free},
        {PowerItemId::FiveFreeDaubs, CellType::Free},
        {PowerItemId::InstantBingo, CellType::InstantBingo},
        {PowerItemId::Coin, CellType::Coin},
        {PowerItemId::Chip, CellType::Chip},
        {PowerItemId::Gem, CellType::Gem},
        {PowerItemId::Chest, CellType::Chest},
        {PowerItemId::RareTreasure, CellType::RareTreasure},
        {PowerItemId::CommonTreasure, CellType::CommonTreasure},
        {PowerItemId::Key, CellType::Key},
    };
    // Both kinds of free daub share one class. DoublePayout has no row, so it ends up as
    // CellType::None, just like an empty item.
    for (const auto& [carried, type] : types) {
        if (carried == item)
            return type;
    }
    return CellType::None;
}
