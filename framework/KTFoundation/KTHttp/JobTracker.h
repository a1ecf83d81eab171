#pragma once

#include <Poco/Event.h>

#include <atomic>

namespace KTFramework {

/// Lets whoever queued a job hold it up or interrupt it at its next step. The framework itself never does.
struct JobState final {
    static constexpr int interrupt = 3;

    JobState() { gate.set(); }

    /// Blocks while the gate is closed.
    [[nodiscard]] bool isContinue();

    std::atomic<int> state = 0;
    Poco::Event gate{Poco::Event::EVENT_MANUALRESET};
};

/// What a caller can watch of a job, from any thread.
struct JobTracker final {
    /// Reports `percent` of the stretch of progress between `from` and `to`. False when the job is to stop.
    bool SetProgressAndContinue(float from, float to, float percent);

    Poco::Event done{Poco::Event::EVENT_MANUALRESET}; ///< Set when the job has ended for good.
    JobState jobState;
    std::atomic<double> progress = 0; ///< From 0 to 100.
};

} // namespace KTFramework
