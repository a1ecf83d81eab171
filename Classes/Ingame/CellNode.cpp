/*
 * Draws one cell of a bingo card from four kinds of parts: the item, the number, the daub mark and
 * an effect. Loading puts a cell's state on the node at once, while the play methods animate a
 * change to it. Both go through setPowerCellFrame and showDaub, which derive the picture from the
 * cell's data, so the data has to be up to date before they are called.
 */
#include "Ingame/CellNode.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "Ingame/RoundArt.h"
#include "Services/PlayerState/UserUtils.h"
#include "UserProfile/DauberColor.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Vec2 restingPlace{0, -2};
constexpr int markNumberTag = 1;
enum ItemZ { UnderNumberZ = 0, OverNumberZ = 3 };

Color dauberTint() {
    constexpr int blackInk = 6; // Cannot be chosen, but may come from the server.
    const int color = UserUtils::getDauberColorInUse();
    if (color == blackInk)
        return {10, 10, 10};
    // A colour without a tint falls back to the first of the palette. Black is dealt with above,
    // before that lookup.
    return tintOf(DauberColor{color}).value_or(DAUBER_COLORS.front());
}

// A treasure stays hidden until its card has a bingo.
bool showsTreasure(const InGameCellData& cell) {
    return cell.holdsTreasure() && cell.card->status == InGameCardStatus::Bingo;
}

} // namespace

ControlButton& CellNode::button() const {
    return sceneChildOrStandIn<ControlButton>(_node, ButtonTag);
}

Sprite& CellNode::sprite(Tag tag) const {
    return sceneChildOrStandIn<Sprite>(_node, tag);
}

Label& CellNode::number() const {
    return sceneChildOrStandIn<Label>(_node, NumberTag);
}

void CellNode::load(InGameCellData& cell) const {
    cell.node = &_node;
    button().setUserObject(&cell);
    // The node may still be animating for the cell it showed before. Stopping an action leaves its
    // last state behind, hence the cleared effect and the mark's scale of 1, which playDaub
    // changes.
    for (const Tag tag : {ItemTag, MarkTag, EffectTag})
        sprite(tag).stopAllActions();
    sprite(EffectTag).clearSpriteFrame();
    sprite(MarkTag).setScale(1);

    const std::string text = std::to_string(cell.number);
    number().setString(text);
    setChildText(&sprite(MarkTag), markNumberTag, text);
    setPowerCellFrame(cell);
    showDaub(cell);
    // Has to follow showDaub, which would make the mark or the number visible again.
    if (showsTreasure(cell) && cell.validlyDaubed)
        hideNumber();
}

void CellNode::setPowerCellFrame(const InGameCellData& cell) const {
    Sprite& item = sprite(ItemTag);
    // The free cell comes first, then an uncovered treasure, then the item's own picture. Without
    // any of them an earlier picture is cleared.
    if (cell.free)
        item.setImage("card_pattern_center_ball.png");
    else if (const char* image = showsTreasure(cell) ? "opencell_6.png" : roundArt::cellItemImage(cell.itemId))
        item.setImage(image);
    else
        item.clearSpriteFrame();
    // Undoes the move that playItemGiven makes.
    item.setPosition(restingPlace);
    item.setZOrder(cell.free ? OverNumberZ : UnderNumberZ);
}

// Depends on the player's dauber and not on the cell, so load leaves the mark's picture and ink
// alone.
void CellNode::setDauberFrame() const {
    Sprite& mark = sprite(MarkTag);
    CommonUtils::spriteSetSpriteFrame(&mark, fmt::format("{}.png", UserUtils::getDauberIdInUse()),
                                      fmt::format("{}.png", defaultDauberId));
    mark.setColor(dauberTint());
}

void CellNode::showDaub(const InGameCellData& cell) const {
    // The mark carries the number again, outlined, so that it can be read on any ink.
    sprite(MarkTag).setVisible(cell.daubed && !cell.free);
    number().setVisible(!cell.daubed && !cell.free);
}

void CellNode::hideNumber() const {
    sprite(MarkTag).setVisible(false);
    number().setVisible(false);
}

void CellNode::playDaub() const {
    Sprite& mark = sprite(MarkTag);
    mark.stopAllActions();
    // Starts enlarged and shrinks to 1 within 0.18 seconds, dipping a little below it on the way.
    // Whether the mark can be seen is up to showDaub.
    mark.setScale(1.35F);
    mark.runAction(actions::easeBackOut(actions::scaleTo(0.18F, 1)));
    sprite(EffectTag).stopAllActions();
    sprite(EffectTag).runAction(roundArt::daubCharge());
}

void CellNode::playItemGiven(const InGameCellData& cell) const {
    Sprite& item = sprite(ItemTag);
    item.stopAllActions();
    setPowerCellFrame(cell);
    showDaub(cell);
    if (const Action landing = roundArt::getPowerGiveAnimation(cell.itemId)) {
        // Comes after setPowerCellFrame, which has just put the item at its resting place. The
        // call after the landing puts it back there with its final picture.
        item.setPosition(sprite(EffectTag).getPosition());
        // The view is copied because it may be gone before the action ends, but the cell is held
        // by reference and must outlive it.
        item.runAction(actions::sequence(landing, actions::call([*this, &cell] { setPowerCellFrame(cell); })));
    }
}

void CellNode::playItemTaken(PowerItemId item) const {
    // An item without a collecting animation leaves the effect untouched.
    if (const Action collecting = roundArt::getPowerGetAnimation(item)) {
        Sprite& effect = sprite(EffectTag);
        effect.stopAllActions();
        effect.runAction(actions::sequence(collecting, actions::call([&effect] { effect.clearSpriteFrame(); })));
    }
}

void CellNode::playTreasureOpening(PowerItemId item) const {
    // Clears the view of the item, on which the opening is played; playItemTaken uses the effect
    // sprite instead.
    hideNumber();
    sprite(ItemTag).runAction(roundArt::getPowerGetAnimation(item));
}
