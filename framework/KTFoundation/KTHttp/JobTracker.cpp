#include "KTFoundation/KTHttp/JobTracker.h"

namespace KTFramework {

bool JobState::isContinue() {
    if (state == interrupt)
        return false;
    gate.wait();
    return state != interrupt;
}

bool JobTracker::SetProgressAndContinue(float from, float to, float percent) {
    progress = from + (to - from) / 100 * percent;
    if (jobState.isContinue())
        return true;
    progress = 100;
    return false;
}

} // namespace KTFramework
