#include "KTFoundation/KTHttp/JobDispatcherImpl.h"

#include <gmock/gmock.h>

#include <latch>

namespace KTFramework {
namespace {

using Status = EJobDispatcherStatus;

constexpr long patience = 20'000;

/// A job's work, and the verdicts that the hooks give it in turn.
struct Script final : JobParamBase {
    std::function<void()> work;
    std::deque<EJobVerdict> before;
    std::deque<EJobVerdict> after;
};

struct Runner final {
    void run(JobParamSet params) { dynamic_cast<Script&>(*params.input).work(); }
};

class ScriptedDispatcher final : public JobDispatcherImpl<Runner> {
public:
    ~ScriptedDispatcher() override { shutDown(); }

private:
    static EJobVerdict next(std::deque<EJobVerdict>& verdicts) {
        if (verdicts.empty())
            return EJobVerdict::Proceed;
        const EJobVerdict verdict = verdicts.front();
        verdicts.pop_front();
        return verdict;
    }
    EJobVerdict JobPreExecute(JobParamSet params) override { return next(dynamic_cast<Script&>(*params.input).before); }
    EJobVerdict JobPostExecute(JobParamSet params) override { return next(dynamic_cast<Script&>(*params.input).after); }
};

class Dispatcher : public testing::Test {
protected:
    struct Added final {
        void await() const { tracker->done.wait(patience); }
        [[nodiscard]] bool isDone() const { return tracker->done.tryWait(0); }

        int id;
        std::shared_ptr<JobTracker> tracker;
    };

    Added add(std::function<void()> work, std::deque<EJobVerdict> before = {}, std::deque<EJobVerdict> after = {}) {
        const auto script = std::make_shared<Script>();
        script->work = std::move(work);
        script->before = std::move(before);
        script->after = std::move(after);
        const auto tracker = std::make_shared<JobTracker>();
        const JobQueueParam<Runner> job{&runner, &Runner::run, {tracker, nullptr, script}};
        return {dispatcher.addJob(std::make_shared<JobQueueParam<Runner>>(job)), tracker};
    }

    std::function<void()> note(char name) {
        return [this, name] { ran += name; };
    }

    bool reaches(Status status) {
        for (long waited = 0; waited < patience && dispatcher.getStatus() != status; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return dispatcher.getStatus() == status;
    }

    std::string ran;
    Runner runner;
    ScriptedDispatcher dispatcher;
};

TEST_F(Dispatcher, RunsJobsInOrderAndActsOnEachVerdict) {
    using enum EJobVerdict;
    const std::vector jobs{add(note('a'), {}, {Requeue}),     add(note('b'), {Requeue}),
                           add(note('c'), {Interrupted}),     add(note('d'), {}, {Failed}),
                           add(note('e'), {}, {Interrupted}), add(note('f'))};
    EXPECT_EQ(jobs.front().id, 1);
    EXPECT_EQ(dispatcher.getNumberOfPendingJobs(), 6U);

    dispatcher.start();
    for (const Added& job : jobs)
        job.await();

    EXPECT_EQ(ran, "adefab");
    EXPECT_EQ(add([] {}).id, 9) << "the two that went back took new ids";
}

TEST_F(Dispatcher, PauseLetsTheRunningJobFinishAndHoldsTheRest) {
    std::latch started(1);
    std::latch released(1);
    dispatcher.start();
    const Added first = add([&] {
        started.count_down();
        released.wait();
    });
    started.wait();
    dispatcher.pause();
    const Added second = add(note('b'));
    EXPECT_EQ(dispatcher.getStatus(), Status::PauseRequested);

    released.count_down();
    ASSERT_TRUE(reaches(Status::Paused));
    EXPECT_TRUE(first.isDone());
    EXPECT_FALSE(second.isDone());
    dispatcher.resume();
    second.await();

    dispatcher.pause();
    const Added third = add(note('c'));
    dispatcher.stop();
    EXPECT_EQ(dispatcher.getStatus(), Status::Idle);
    EXPECT_EQ(ran, "b");
    dispatcher.start();
    third.await();
    EXPECT_EQ(ran, "bc");
}

TEST_F(Dispatcher, AJobMayStopItsOwnWorkerAndClearEndsTheRestUnrun) {
    add([this] { dispatcher.stop(); });
    const Added left = add(note('b'));
    dispatcher.start();
    ASSERT_TRUE(reaches(Status::Idle));
    EXPECT_FALSE(left.isDone());

    dispatcher.clear();
    EXPECT_TRUE(left.isDone());
    dispatcher.start();
    add(note('c')).await();
    EXPECT_EQ(ran, "c");
}

TEST_F(Dispatcher, ControlsRaceWithoutLosingOrOverlappingJobs) {
    constexpr int rounds = 300;
    std::atomic<int> running = 0;
    std::vector<Added> jobs;
    const auto work = [&] {
        EXPECT_EQ(++running, 1);
        --running;
    };
    const std::vector<std::function<void()>> controls{
        [&] { dispatcher.start(); }, [&] { dispatcher.start(); },
        [&] { dispatcher.pause(); }, [&] { dispatcher.resume(); },
        [&] { dispatcher.stop(); },  [&] { dispatcher.stop(); },
        [&] { dispatcher.clear(); }, [&] { jobs.push_back(add(work, {}, {EJobVerdict::Failed})); }};
    {
        std::vector<std::jthread> threads;
        for (const auto& control : controls) {
            threads.emplace_back([&control] {
                for (int round = 0; round < rounds; ++round) {
                    control();
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });
        }
    }
    dispatcher.resume();
    dispatcher.start();
    for (const Added& job : jobs)
        job.await();
}

} // namespace
} // namespace KTFramework
