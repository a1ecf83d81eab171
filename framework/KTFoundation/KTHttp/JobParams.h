#pragma once

#include "KTFoundation/KTHttp/JobTracker.h"

#include <memory>

namespace KTFramework {

/// The base of every job's input and output record.
struct JobParamBase {
    virtual ~JobParamBase() = default;
};

/// Everything that travels with a job. Copies share the three objects.
struct JobParamSet final {
    std::shared_ptr<JobTracker> tracker;
    std::shared_ptr<JobParamBase> output;
    std::shared_ptr<JobParamBase> input;
};

/// What the caller gets for a queued job. The output belongs to the worker until the tracker is done.
struct JobOutput final {
    std::shared_ptr<JobTracker> tracker;
    std::shared_ptr<JobParamBase> output;
};

/// One queued job: a member function, the object to call it on and its parameters.
template <class Owner>
struct JobQueueParam final {
    using Function = void (Owner::*)(JobParamSet);

    void finish() const {
        if (params.tracker)
            params.tracker->done.set();
    }

    Owner* owner = nullptr;
    Function function = nullptr;
    JobParamSet params;
};

} // namespace KTFramework
