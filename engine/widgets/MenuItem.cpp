#include "engine/widgets/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const std::string& normalImage, const std::string& pressedImage, Callback callback) {
    MenuItem* item = create();
    item->setNormalImage(normalImage);
    item->setPressedImage(pressedImage);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    if (isEnabled())
        invoke(_callback);
}

} // namespace engine
