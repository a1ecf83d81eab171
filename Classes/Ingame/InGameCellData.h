#pragma once

#include "Ingame/RoundTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class InGameCardData;

/// One cell of a card.
struct InGameCellData final : engine::Ref {
    [[nodiscard]] static InGameCellData* create() { return engine::make<InGameCellData>(); }
    static bool init() { return true; }

    [[nodiscard]] CellType getCellType() const {
        return position == bingo::centrePosition ? CellType::Free : cellTypeOf(itemId);
    }
    [[nodiscard]] bool holdsTreasure() const {
        return itemId == PowerItemId::RareTreasure || itemId == PowerItemId::CommonTreasure;
    }

    InGameCardData* card = nullptr;
    engine::Node* node = nullptr; ///< What shows it; only good while its card is in view.
    int position = 0;
    int number = 0;
    int column = 0;
    bool daubed = false; ///< The mark shows, rightly or not.
    bool drawn = false;
    bool free = false;          ///< Counts as covered, and cannot be daubed.
    bool validlyDaubed = false; ///< Daubed after its number was drawn: only these count.
    bool itemTaken = false;
    bool charged = false; ///< A cell charges the power bar once at most.
    PowerItemId itemId = PowerItemId::None;
};
