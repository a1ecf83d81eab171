#pragma once

#include "KTFoundation/KTHttp/JobParams.h"

#include <Poco/Thread.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace KTFramework {

enum class EJobDispatcherStatus { Idle = 0, Running = 1, Stopping = 2, PauseRequested = 3, Paused = 4 };

/// What the hooks before and after a job answer.
enum class EJobVerdict { Proceed = 0, Failed = 1, Requeue = 2, Interrupted = 4 };

/// A first-in, first-out queue of jobs and the one thread that works it off. Safe from any thread.
/// The worker calls virtual functions, so the most derived class calls `shutDown` in its destructor.
template <class Job>
class JobDispatcher {
public:
    using JobPtr = std::shared_ptr<Job>;
    using QueuedJob = std::pair<int, JobPtr>;
    using Status = EJobDispatcherStatus;

    virtual ~JobDispatcher() { shutDown(); }

    /// Returns the job's id; one of 0 or less means that it was not queued.
    virtual int addJob(JobPtr job) {
        const std::lock_guard lock(_mutex);
        const int id = _getNextJobID();
        if (id > 0) {
            _queue.emplace_back(id, std::move(job));
            _changed.notify_all();
        }
        return id;
    }

    [[nodiscard]] virtual std::size_t getNumberOfPendingJobs() const {
        const std::lock_guard lock(_mutex);
        return _queue.size();
    }

    [[nodiscard]] virtual Status getStatus() const {
        const std::lock_guard lock(_mutex);
        return _status;
    }

    void start() {
        const std::lock_guard lock(_mutex);
        if (_status != Status::Idle)
            return;
        joinWorker();
        auto worker = std::make_unique<Poco::Thread>("KTJobWorker");
        worker->startFunc([this] { _runActivity(); });
        _worker = std::move(worker);
        setStatus(Status::Running);
    }

    /// The job in progress runs to its end.
    void pause() {
        const std::lock_guard lock(_mutex);
        if (_status == Status::Running)
            setStatus(Status::PauseRequested);
    }

    void resume() {
        const std::lock_guard lock(_mutex);
        if (_status == Status::PauseRequested || _status == Status::Paused)
            setStatus(Status::Running);
    }

    /// Waits for the job in progress, unless called from it. Pending jobs run after the next `start`.
    void stop() {
        std::unique_lock lock(_mutex);
        if (_status == Status::Idle || _status == Status::Stopping)
            return;
        setStatus(Status::Stopping);
        if (Poco::Thread::current() == _worker.get())
            return;
        // Not a wait for Idle: another thread may have started a new worker before this one wakes.
        _changed.wait(lock, [this, ended = _workersEnded] { return _workersEnded != ended; });
    }

    /// Ends every pending job unrun.
    void clear() {
        std::deque<QueuedJob> dropped;
        {
            const std::lock_guard lock(_mutex);
            dropped.swap(_queue);
        }
        for (const auto& [id, job] : dropped)
            job->finish();
    }

protected:
    /// One pass of the worker; false ends the worker.
    virtual bool _runActivityImpl() = 0;
    /// Called under the queue's lock.
    virtual int _getNextJobID() = 0;

    /// Hands out nothing once a pause or stop has been asked for, so that no job queued after that slips through.
    virtual bool _popJob(QueuedJob& job) {
        const std::lock_guard lock(_mutex);
        if (_queue.empty() || _status != Status::Running)
            return false;
        job = std::move(_queue.front());
        _queue.pop_front();
        return true;
    }

    virtual EJobVerdict JobPreExecute(JobParamSet params) = 0;
    virtual EJobVerdict JobPostExecute(JobParamSet params) = 0;
    virtual bool PopJob(QueuedJob& job) = 0;
    virtual int AddJob(JobPtr job) = 0;

    /// Ends the worker after the job in progress and drops the pending ones. Not for the worker itself to call.
    void shutDown() {
        stop();
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _status == Status::Idle; });
            joinWorker();
        }
        clear();
    }

private:
    void _runActivity() {
        while (waitForWork() && _runActivityImpl()) {
        }
        const std::lock_guard lock(_mutex);
        ++_workersEnded;
        setStatus(Status::Idle);
    }

    /// False when the worker is to end.
    bool waitForWork() {
        std::unique_lock lock(_mutex);
        while (_status != Status::Stopping) {
            if (_status == Status::PauseRequested)
                _status = Status::Paused;
            if (_status == Status::Running && !_queue.empty())
                return true;
            _changed.wait(lock);
        }
        return false;
    }

    void setStatus(Status status) {
        _status = status;
        _changed.notify_all();
    }

    /// Only while idle, when the old worker needs the lock no more.
    void joinWorker() {
        if (const auto worker = std::move(_worker))
            worker->join();
    }

    // One lock for both queue and status: with two, a stop could slip between the worker's looks at them and be lost.
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<QueuedJob> _queue;
    Status _status = Status::Idle;
    std::uint64_t _workersEnded = 0;
    std::unique_ptr<Poco::Thread> _worker; ///< A POCO thread, which is how `KTJniHelper` knows it for one of ours.
};

} // namespace KTFramework
