#include "engine/widgets/Menu.h"

namespace engine {

Menu::Menu() {
    Layer::setTouchPriority(defaultTouchPriority);
    Layer::setTouchEnabled(true);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

std::vector<MenuItem*> Menu::getItems() const {
    std::vector<MenuItem*> items;
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child.get()))
            items.push_back(item);
    return items;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    MenuItem* frontmost = nullptr;
    for (MenuItem* item : getItems())
        if (_enabled && item->isTouchableAt(worldPoint))
            frontmost = item;
    return frontmost;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (_touchId && _touchId != touch.id)
        return false;
    hold(itemAt(touch.location));
    _touchId = _heldItem ? std::optional(touch.id) : std::nullopt;
    return _touchId.has_value();
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    const RefPtr<MenuItem> item = _heldItem;
    abandonTouch();
    if (item && item == itemAt(touch.location))
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    abandonTouch();
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled)
        abandonTouch();
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    abandonTouch();
    Layer::onExit();
}

void Menu::abandonTouch() {
    hold(nullptr);
    _touchId.reset();
}

void Menu::hold(MenuItem* item) {
    if (_heldItem)
        _heldItem->setHeld(false);
    _heldItem = item;
    if (item)
        item->setHeld(true);
}

} // namespace engine
