#pragma once

#include "KTFoundation/KTHttp/JobDispatcher.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace KTFramework {

/// A dispatcher whose jobs are member functions of an owner. It numbers them and acts on the hooks' verdicts.
template <class Owner>
class JobDispatcherImpl : public JobDispatcher<JobQueueParam<Owner>> {
    using Base = JobDispatcher<JobQueueParam<Owner>>;

public:
    using typename Base::JobPtr;
    using typename Base::QueuedJob;

    ~JobDispatcherImpl() override { this->shutDown(); }

protected:
    bool _runActivityImpl() override {
        QueuedJob queued;
        if (!PopJob(queued) || !queued.second->params.tracker)
            return true;
        const JobPtr& job = queued.second;

        EJobVerdict verdict = JobPreExecute(job->params);
        if (verdict != EJobVerdict::Requeue && !endsEarly(verdict)) {
            (job->owner->*job->function)(job->params);
            verdict = JobPostExecute(job->params);
        }

        if (verdict != EJobVerdict::Requeue || AddJob(job) <= 0)
            job->finish();
        if (!endsEarly(verdict))
            std::this_thread::sleep_for(pauseBetweenJobs);
        return true;
    }

    int _getNextJobID() override { return static_cast<int>(++_jobCounter); }
    EJobVerdict JobPreExecute(JobParamSet) override { return EJobVerdict::Proceed; }
    EJobVerdict JobPostExecute(JobParamSet) override { return EJobVerdict::Proceed; }
    bool PopJob(QueuedJob& job) override { return this->_popJob(job); }
    int AddJob(JobPtr job) override { return this->addJob(std::move(job)); }

private:
    static constexpr std::chrono::milliseconds pauseBetweenJobs{10};

    static bool endsEarly(EJobVerdict verdict) {
        return verdict == EJobVerdict::Failed || verdict == EJobVerdict::Interrupted;
    }

    std::uint32_t _jobCounter = 0;
};

} // namespace KTFramework
