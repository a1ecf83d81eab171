/*
 * Gives layers and the touchable things in them their priorities, where a lower number is served
 * first. A layer's number comes from the nearest popup above it when it registers, and a later
 * pass over its children ranks them ahead of it by their lead. Both steps share the stored
 * priority, so the pass has to run after the layer has entered.
 */
#include "GameLayer.h"

#include "CCExtensions/SlideLayer.h"
#include "CCExtensions/SlideLayerVertical.h"
#include "Popup/Popup.h"
#include "Popup/Shop/MoreGameCellLayer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

/// Ranks the node ahead of its layer when it is a T.
template <class T>
bool rank(Node* node, int layerPriority, GameLayer::TouchLead lead) {
    // The lead is subtracted: in a popup at -129, a menu gets -135 and an edit box -136.
    auto* touchable = dynamic_cast<T*>(node);
    if (touchable)
        GameLayer::setTargetChildTouchPriority(touchable, layerPriority - lead);
    return touchable != nullptr;
}

} // namespace

void GameLayer::onEnter() {
    ColorLayer::onEnter();
    reportMissingMembers();
    // The search starts at the layer itself, so a popup with a negative priority keeps its own,
    // and a plain layer takes that of the popup around it.
    _storedTouchPriority = getTopmostTouchPriority(this);
    scheduleOnce(&GameLayer::resetChildrenTouchPriority);
}

void GameLayer::registerWithTouchDispatcher() {
    // Starts at the parent so that a value from an earlier registration does not count. A popup
    // inside one at -129 gets -139, which is ahead of all that the outer popup ranks, down to its
    // edit boxes at -136.
    if (const int popupAbove = getTopmostTouchPriority(getParent()); popupAbove != 0)
        _storedTouchPriority = popupAbove - NestedLayerLead;
    else
        _storedTouchPriority = dynamic_cast<Popup*>(this) ? getTouchPriorityCount() : 0;
    TouchDispatcher::shared().addHandler(this, _storedTouchPriority);
}

int GameLayer::getTopmostTouchPriority(const Node* node) {
    for (; node; node = node->getParent()) {
        const auto* popup = dynamic_cast<const Popup*>(node);
        // A popup still at 0 is passed over and the search goes on upwards.
        if (popup && popup->getTouchPriority() < 0)
            return popup->getTouchPriority();
    }
    return 0;
}

void GameLayer::resetChildrenTouchPriority() {
    resetTargetChildrenTouchPriority(this, getTouchPriority());
}

void GameLayer::resetTargetChildrenTouchPriority(Node* node, int priority) {
    if (!node)
        return;
    for (Node* child : node->getChildren()) {
        // A popup ranks its own buttons. Ranked with ours they would lie behind its backdrop, and it could not close.
        if (const auto* popup = dynamic_cast<Popup*>(child); popup && popup->isTouchEnabled())
            continue;
        // These are ranked as a whole, and their children are not visited.
        if (rank<EditBox>(child, priority, EditBoxLead) || rank<Menu>(child, priority, ButtonLead) ||
            rank<ControlButton>(child, priority, ButtonLead))
            continue;
        if (auto* slider = dynamic_cast<SlideLayer*>(child))
            slider->setTouchPriority(priority - SliderLead);
        rank<SlideLayerVertical>(child, priority, SliderLead);
        rank<ScrollView>(child, priority, ScrollViewLead);
        rank<MoreGameCellLayer>(child, priority, ListCellLead);
        // Descends with the same priority, so depth does not matter: a button in a scroll view is
        // still ranked ahead of it, by 6 against 4.
        resetTargetChildrenTouchPriority(child, priority);
    }
}

void GameLayer::setTargetChildTouchPriority(const TouchDelegate* delegate, int priority) {
    TouchDispatcher::shared().setPriority(delegate, priority);
}

void GameLayer::setAllButtonMenuEnable(bool enabled) {
    // Not every layer has this menu, but its touches are switched either way. Only direct children
    // of the menu are reached.
    if (_allButtonMenu) {
        for (Node* child : _allButtonMenu->getChildren()) {
            if (auto* item = dynamic_cast<MenuItem*>(child))
                item->setEnabled(enabled);
        }
    }
    setTouchEnabled(enabled);
}
