#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Figures that are held against a target. They are printed as a table at the end, and one that misses fails the run.
namespace bench {

/// A name has one row: a benchmark's last, longest run replaces its trial runs.
void reportAtMost(const std::string& name, double figure, double target, const std::string& unit);
void reportAtLeast(const std::string& name, double figure, double target, const std::string& unit);

/// True when every target was met.
bool printFigures();

/// Wall times of one piece of work, whose median a busy machine disturbs far less than their mean.
class Samples final {
public:
    template <class Work>
    void measure(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    [[nodiscard]] double medianMilliseconds();

private:
    std::vector<double> _milliseconds;
};

} // namespace bench
