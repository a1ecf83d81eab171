#pragma once

#include "engine/core/Scheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace ktthread {

/// Something that a worker hands to the GL thread.
class IGLTask {
public:
    virtual ~IGLTask() = default;
    virtual void Run() {}
};

/// Runs tasks on the GL thread in the order of their arrival, one a frame, so that a burst never stalls the picture.
class GLDispatcher final {
public:
    [[nodiscard]] static GLDispatcher* sharedGLDispatcher();

    /// Starts the timer that serves the queue.
    void Initialize();
    void Pause();
    void Resume();

    /// From any thread. Move the task in when it holds engine objects, so that the GL thread is the one to free it.
    void AddTask(std::shared_ptr<IGLTask> task);
    void AddTask(std::function<void()> work);

    void DispatchATask();
    [[nodiscard]] std::size_t pendingTasks() const;

private:
    GLDispatcher() = default;

    engine::Timers _timers;
    mutable std::mutex _mutex;
    std::deque<std::shared_ptr<IGLTask>> _tasks;
};

} // namespace ktthread
