#include "Services/ScreenHooks.h"

namespace {
ScreenHooks* installed = nullptr;
}

ScreenHooks::~ScreenHooks() {
    if (installed == this)
        installed = nullptr;
}

ScreenHooks& ScreenHooks::current() {
    static ScreenHooks none;
    return installed ? *installed : none;
}

void ScreenHooks::install(ScreenHooks* hooks) {
    installed = hooks;
}
