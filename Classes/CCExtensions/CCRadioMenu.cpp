/*
 * Keeps one item highlighted and lets a finger slide between items before the choice is made. The
 * chosen item lasts from touch to touch, while the tracked item is set only during a touch and
 * takes over the highlight. Lifting the finger turns the tracked item into the chosen one, and a
 * cancelled touch brings the old highlight back.
 */
#include "CCExtensions/CCRadioMenu.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

void showSelected(MenuItem* item, bool selected) {
    if (item)
        item->setSelected(selected);
}

} // namespace

CCRadioMenu* CCRadioMenu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<CCRadioMenu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

// Null is allowed and leaves nothing chosen.
void CCRadioMenu::setSelectedItem(MenuItem* item) {
    showSelected(_chosenItem, false);
    _chosenItem = item;
    showSelected(item, true);
}

void CCRadioMenu::setDefaultSelectedItem() {
    if (const auto items = getItems(); !items.empty())
        setSelectedItem(items.front());
}

bool CCRadioMenu::onTouchBegan(const Touch& touch) {
    // While one touch is tracked, a second one is refused.
    MenuItem* item = _trackedItem ? nullptr : itemAt(touch.location);
    if (!item)
        return false;
    // Cleared before tracking starts, because the touched item may be the chosen one and must end
    // up highlighted.
    showSelected(_chosenItem, false);
    track(item);
    return true;
}

void CCRadioMenu::onTouchMoved(const Touch& touch) {
    if (!expectTracking(__func__, __LINE__))
        return;
    // Off all items, the last one stays tracked.
    if (MenuItem* item = itemAt(touch.location))
        track(item);
}

void CCRadioMenu::onTouchEnded(const Touch& touch) {
    if (!expectTracking(__func__, __LINE__))
        return;
    const MenuItem* under = itemAt(touch.location);
    // Letting go beside the items still counts for the tracked one; over a different item, nothing
    // is chosen.
    if (!under || under == _trackedItem) {
        setSelectedItem(_trackedItem);
        _trackedItem->activate();
    }
    abandonTouch();
}

void CCRadioMenu::onTouchCancelled(const Touch& /*touch*/) {
    if (expectTracking(__func__, __LINE__))
        abandonTouch();
}

void CCRadioMenu::abandonTouch() {
    // In this order, because the tracked item may be the chosen one.
    track(nullptr);
    showSelected(_chosenItem, true);
}

void CCRadioMenu::track(MenuItem* item) {
    showSelected(_trackedItem, false);
    _trackedItem = item;
    showSelected(item, true);
}

bool CCRadioMenu::expectTracking(const char* function, int line) const {
    if (!_trackedItem)
        messageBox("Assert error", fmt::sprintf("%s function:%s line:%d", "jni/../../Classes/CCExtensions/CCRadioMenu",
                                                function, line));
    return _trackedItem != nullptr;
}
