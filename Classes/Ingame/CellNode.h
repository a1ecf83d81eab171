#pragma once

#include "Ingame/InGameCardData.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

/// The parts of one cell of "ccbi/InGameCardNode.ccbi". A view of the node, which it does not own.
class CellNode final {
public:
    explicit CellNode(engine::Node& node) : _node(node) {}

    [[nodiscard]] engine::ControlButton& button() const;

    /// Shows that cell from now on, without any animation.
    void load(InGameCellData& cell) const;
    void setDauberFrame() const;
    void showDaub(const InGameCellData& cell) const;
    void playDaub() const;
    /// The item that the cell has just been given flies in.
    void playItemGiven(const InGameCellData& cell) const;
    void playItemTaken(PowerItemId item) const;
    void playTreasureOpening(PowerItemId item) const;

private:
    enum Tag { ButtonTag = 1, ItemTag, MarkTag, NumberTag, EffectTag };

    [[nodiscard]] engine::Sprite& sprite(Tag tag) const;
    [[nodiscard]] engine::Label& number() const;
    void setPowerCellFrame(const InGameCellData& cell) const;
    void hideNumber() const;

    engine::Node& _node;
};
