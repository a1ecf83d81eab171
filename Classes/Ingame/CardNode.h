#pragma once

#include "Ingame/CellNode.h"
#include "Services/Model/Room.h"

/// The parts of "ccbi/InGameCardNode.ccbi". A view of the node, which it does not own.
class CardNode final {
public:
    enum class AutoDaub { OnOffer, Unavailable, Running };

    explicit CardNode(engine::Node& node) : _node(node) {}

    /// For what stays the same through the round. Without an offer, auto-daub has no price to show.
    void prepare(CardMode mode, const AutoDaubCost* offer) const;
    /// Shows that card from now on, without any animation.
    void load(InGameCardData& card) const;

    /// Whether its cells and its bingo button take taps.
    void setPlayable(bool playable) const;
    void setMaskNodeFrame(InGameCardStatus status, bool animate) const;
    void updateStickNode(AutoDaub state) const;
    void playAutoDaubBought() const;

private:
    enum Tag { HeaderTag = 1, BingoButtonTag, AutoDaubTag, CellsTag, OverlayTag };

    [[nodiscard]] engine::Node& part(Tag tag) const;
    [[nodiscard]] CellNode cell(int position) const;
    [[nodiscard]] engine::ControlButton& bingoButton() const;
    [[nodiscard]] engine::ControlButton& autoDaubButton() const;

    engine::Node& _node;
};
