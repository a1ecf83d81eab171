/*
 * Shows one bingo card on a scene node: header, cells, buttons and overlay, each found by its tag
 * at every use. It is meant to be prepared once for the round, then loaded with a card, after
 * which the remaining methods follow that card's changes. The object holds only the reference to
 * the node; the state lies in the nodes and in the card's data.
 */
#include "Ingame/CardNode.h"
#include "SceneNodes.h"

#include "Ingame/RoundArt.h"
#include "Ingame/RoundRules.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

namespace {

enum AutoDaubPart { StickButtonTag = 1, PriceIconTag, PriceTag };
// The values are also the tags of the overlay's children. NoOverlay is there to match none of
// them, which hides them all.
enum OverlayPart { NoOverlay, BingoOverlay, FalseBingoOverlay, RoundOverOverlay, AutoDaubOverlay };
constexpr int bannerTag = 2;

OverlayPart overlayFor(InGameCardStatus status) {
    switch (status) {
    case InGameCardStatus::Bingo:
        return BingoOverlay;
    case InGameCardStatus::FalseBingo:
        return FalseBingoOverlay;
    case InGameCardStatus::RoundOver:
        return RoundOverOverlay;
    default:
        return NoOverlay;
    }
}

void showOnlyChild(const Node& parent, int tag) {
    for (Node* child : parent.getChildren())
        child->setVisible(child->getTag() == tag);
}

} // namespace

Node& CardNode::part(Tag tag) const {
    return sceneChildOrStandIn(_node, tag);
}

CellNode CardNode::cell(int position) const {
    return CellNode(sceneChildOrStandIn(part(CellsTag), position));
}

ControlButton& CardNode::bingoButton() const {
    return sceneChildOrStandIn<ControlButton>(_node, BingoButtonTag);
}

ControlButton& CardNode::autoDaubButton() const {
    return sceneChildOrStandIn<ControlButton>(part(AutoDaubTag), StickButtonTag);
}

void CardNode::prepare(CardMode mode, const AutoDaubCost* offer) const {
    // The number of the mode is the tag of its header.
    showOnlyChild(part(HeaderTag), static_cast<int>(mode));
    for (int position = 1; position <= bingo::cellsPerCard; ++position)
        cell(position).setDauberFrame();
    if (!offer)
        return;
    setChildText(&part(AutoDaubTag), PriceTag, std::to_string(offer->cost));
    if (auto* icon = sceneChild<Sprite>(&part(AutoDaubTag), PriceIconTag))
        icon->setImage(currencyIcon(offer->costType, IconSize::Small));
}

// Links both ways: the data gets its node, and the buttons get the data as their user object, so
// that a tap leads back to the card or cell. The auto-daub button receives only its card here; its
// look comes from updateStickNode.
void CardNode::load(InGameCardData& card) const {
    card.inView = true;
    card.node = &_node;
    bingoButton().setUserObject(&card);
    autoDaubButton().setUserObject(&card);
    for (InGameCellData* data : card.cells)
        cell(data->position).load(*data);
    setPlayable(card.status == InGameCardStatus::Normal);
    // Without animation, since the status may be an old one that the card merely brings along.
    setMaskNodeFrame(card.status, false);
}

void CardNode::setPlayable(bool playable) const {
    bingoButton().setEnabled(playable);
    for (int position = 1; position <= bingo::cellsPerCard; ++position)
        cell(position).button().setEnabled(playable);
}

void CardNode::setMaskNodeFrame(InGameCardStatus status, bool animate) const {
    // This also hides the auto-daub overlay, which has no status of its own.
    showOnlyChild(part(OverlayTag), overlayFor(status));
    if (status != InGameCardStatus::Bingo)
        return;
    auto* banner = sceneChild<Sprite>(sceneChild(&part(OverlayTag), BingoOverlay), bannerTag);
    if (!banner)
        return;
    // A banner animation still running from before would go on over the new picture.
    banner->stopAllActions();
    banner->setImage("card_pop_bingo.png");
    if (animate)
        banner->runAction(roundArt::bingoBanner());
}

void CardNode::updateStickNode(AutoDaub state) const {
    // The button is disabled both when auto-daub runs and when it cannot be had, and the disabled
    // picture tells the two apart. Price and icon show only while it is on offer.
    autoDaubButton().setDisabledImage(state == AutoDaub::Running ? "stick_btn.png" : "stick_btn_dim.png");
    autoDaubButton().setEnabled(state == AutoDaub::OnOffer);
    for (const int tag : {PriceIconTag, PriceTag})
        setChildVisible(&part(AutoDaubTag), tag, state == AutoDaub::OnOffer);
}

void CardNode::playAutoDaubBought() const {
    Node* overlay = sceneChild(&part(OverlayTag), AutoDaubOverlay);
    if (!overlay)
        return;
    // Shown in addition to any overlay that is already visible, and it stays until
    // setMaskNodeFrame next picks one.
    overlay->setVisible(true);
    if (Node* banner = sceneChild(overlay, bannerTag))
        banner->runAction(roundArt::autoDaubBanner());
}
