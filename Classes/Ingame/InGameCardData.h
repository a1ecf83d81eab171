#pragma once

#include "Ingame/InGameCellData.h"

#include <vector>

/// One of the player's cards.
class InGameCardData final : public engine::Ref {
public:
    [[nodiscard]] static InGameCardData* create() { return engine::make<InGameCardData>(); }
    static bool init() { return true; }

    /// Null when the index, which is the position less one, is out of range.
    [[nodiscard]] InGameCellData* getCellDataByIndex(int index) const;

    /// Blank cells are those that may still receive an item.
    void addBlankCell(InGameCellData* cell) { _blankCells.push_back(cell); }
    void removeBlankCell(const InGameCellData* cell) { std::erase(_blankCells, cell); }
    /// The cell that is picked is no longer blank. Null when none is left.
    InGameCellData* randomBlankCellFromAll() { return takeOneOf(_blankCells); }
    InGameCellData* randomBlankCellFromColumn(int column);

    engine::Node* node = nullptr; ///< What shows it; only good while `inView`.
    std::vector<engine::RefPtr<InGameCellData>> cells;
    InGameCardStatus status = InGameCardStatus::Normal;
    BingoCallState callState = BingoCallState::None;
    AutoDaubPurchase autoDaubPurchase = AutoDaubPurchase::None;
    bool inView = false;
    bool autoDaub = false;
    int cardId = 0;     ///< From 1, in dealing order.
    int bingoCount = 0; ///< The result of the last check.

private:
    InGameCellData* takeOneOf(const std::vector<InGameCellData*>& candidates);

    std::vector<InGameCellData*> _blankCells;
};
