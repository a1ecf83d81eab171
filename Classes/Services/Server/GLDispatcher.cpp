/*
 * Hands work from worker threads to the thread that drives the timers. AddTask appends to a queue
 * under a mutex, and the repeating timer set up by Initialize takes one task from the front at
 * each firing. Until that timer is scheduled and running, added tasks wait in the queue.
 */
#include "Services/Server/GLDispatcher.h"

namespace ktthread {
namespace {

constexpr float DispatchInterval = 0.01F;

class FunctionTask final : public IGLTask {
public:
    explicit FunctionTask(std::function<void()> work) : _work(std::move(work)) {}
    void Run() override { _work(); }

private:
    std::function<void()> _work;
};

} // namespace

GLDispatcher* GLDispatcher::sharedGLDispatcher() {
    // Never destroyed: a worker may still add a task while the process exits.
    static auto* instance = new GLDispatcher();
    return instance;
}

void GLDispatcher::Initialize() {
    _timers.schedule("DispatchATask", [this](float) { DispatchATask(); }, {.interval = DispatchInterval});
    Resume();
}

void GLDispatcher::Pause() {
    // Stops only the timer; AddTask still accepts work, which is served after Resume.
    _timers.setPaused(true);
}

void GLDispatcher::Resume() {
    _timers.setPaused(false);
}

void GLDispatcher::AddTask(std::shared_ptr<IGLTask> task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void GLDispatcher::AddTask(std::function<void()> work) {
    AddTask(std::make_shared<FunctionTask>(std::move(work)));
}

void GLDispatcher::DispatchATask() {
    std::unique_lock lock(_mutex);
    if (_tasks.empty())
        return;
    const std::shared_ptr<IGLTask> task = std::move(_tasks.front());
    _tasks.pop_front();
    // Released before Run, because a task may call AddTask and the mutex is not recursive.
    lock.unlock();
    if (task)
        task->Run();
}

std::size_t GLDispatcher::pendingTasks() const {
    const std::lock_guard lock(_mutex);
    return _tasks.size();
}

} // namespace ktthread
