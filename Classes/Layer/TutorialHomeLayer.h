#pragma once

#include "Popup/Popup.h"

/// Points at the tutorial's room in the lobby, and leads into it.
class TutorialHomeLayer final : public Popup {
public:
    [[nodiscard]] static TutorialHomeLayer* create() { return engine::make<TutorialHomeLayer>(); }
    bool init() override;

    /// It shows at once, as a part of the lobby would.
    void popup() override {}

private:
    static void tutEnterRoom();
};
