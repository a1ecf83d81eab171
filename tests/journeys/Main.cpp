/*
 * Starts the journeys. When more than one is selected, a listener runs each in a child process of
 * the same program before the usual run begins, then ends the parent with the combined result; a
 * single one runs in this process as normal.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool passesAlone(const testing::TestInfo& journey) {
    std::string program = "/proc/self/exe";
    std::string brief = "--gtest_brief=1";
    std::string filter = std::string("--gtest_filter=") + journey.test_suite_name() + "." + journey.name();
    char* const arguments[] = {program.data(), brief.data(), filter.data(), nullptr};
    pid_t child = 0;
    // Stays at -1 when the child cannot be started, which counts as a failure.
    int status = -1;
    std::fflush(nullptr);
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    std::printf("[ %s ] %s.%s\n", status == 0 ? "      OK" : " FAILED ", journey.test_suite_name(), journey.name());
    return status == 0;
}

/// The game launches once in a process, so when several journeys are asked for each gets its own.
class OneProcessEach final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // A child's filter selects one journey, so it returns here and plays it instead of
        // spawning again.
        if (all.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int suite = 0; suite < all.total_test_suite_count(); ++suite)
            for (int index = 0; index < all.GetTestSuite(suite)->total_test_count(); ++index)
                if (const auto& journey = *all.GetTestSuite(suite)->GetTestInfo(index); journey.should_run())
                    failed += passesAlone(journey) ? 0 : 1;
        std::printf("%d of %d journeys failed\n", failed, all.test_to_run_count());
        // Exits so that RUN_ALL_TESTS() does not go on to play them in this process as well.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach());
    return RUN_ALL_TESTS();
}
