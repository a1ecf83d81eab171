#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button that gets its touches from the menu whose child it is.
class MenuItem : public Button {
public:
    [[nodiscard]] static MenuItem* create() { return make<MenuItem>(); }
    /// Never null: a missing picture is logged and left out.
    [[nodiscard]] static MenuItem* create(const std::string& normalImage, const std::string& pressedImage,
                                          Callback callback);

    void setCallback(Callback callback) { _callback = std::move(callback); }
    /// Calls the callback, unless the item is disabled.
    void activate();

private:
    Callback _callback;
};

} // namespace engine
