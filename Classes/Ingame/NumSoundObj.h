#pragma once

#include "engine/core/Ref.h"

/// What a drawn ball remembers about its spoken number.
struct NumSoundObj final : engine::Ref {
    [[nodiscard]] static NumSoundObj* create(int number) { return engine::make<NumSoundObj>(number); }
    bool init(int drawn) {
        number = drawn;
        return true;
    }

    int number = 0;
    bool released = false;
};
