/*
 * Runs the benchmarks and exits with 0, with 1 when a figure missed its target, or with 2 for
 * unknown arguments.
 */
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::printFigures() ? 0 : 1;
}
