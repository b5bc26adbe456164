#include "Figures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::size_t allocationCount = 0;

struct Figure {
    std::string measured;
    double limit = 0;
    std::string baseline; // empty for a count of allocations
};

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

// Prints as usual, and keeps each benchmark's best repetition.
class Recorder final : public benchmark::ConsoleReporter {
public:
    struct Result {
        double time = 0;
        std::optional<double> allocations;
    };

    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            Result& result = results.try_emplace(run.benchmark_name(), Result{time}).first->second;
            result.time = std::min(result.time, time);
            if (const auto* counter = findIn(run.counters, "allocations"))
                result.allocations = counter->value;
        }
    }

    std::map<std::string, Result> results;
};

// A figure whose benchmarks were filtered out counts as met; in a full run, one that names no benchmark is missed.
bool check(const Figure& figure, const Recorder& recorder, bool isFullRun)
{
    const auto* measured = findIn(recorder.results, figure.measured);
    const auto* baseline = figure.baseline.empty() ? measured : findIn(recorder.results, figure.baseline);
    if (!measured || !baseline) {
        if (isFullRun)
            std::printf("MISSED  %s: not measured\n", figure.measured.c_str());
        return !isFullRun;
    }

    const double value =
        figure.baseline.empty() ? measured->allocations.value_or(HUGE_VAL) : measured->time / baseline->time;
    const std::string unit = figure.baseline.empty() ? "allocations" : "times " + figure.baseline;
    std::printf("%-7s %s: %.3g %s (at most %g)\n", value <= figure.limit ? "met" : "MISSED", figure.measured.c_str(),
                value, unit.c_str(), figure.limit);
    return value <= figure.limit;
}

Layouts layoutsWith(const std::string& extra)
{
    Layouts layouts = Layouts::load(Layouts::defaultFolder());
    layouts.add("benchmark layout", "<Layouts>" + extra + "</Layouts>");
    return layouts;
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// Over-aligned storage, which the stand-in uses for its nodes, counts too.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++allocationCount;
    const auto bytes = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(bytes, (size + bytes - 1) / bytes * bytes))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

AtMost::AtMost(const char* measured, double limit, const char* baseline)
{
    figures().push_back({measured, limit, baseline});
}

NoAllocations::NoAllocations(const char* measured)
{
    figures().push_back({measured});
}

CountAllocations::CountAllocations(benchmark::State& state) : state_(state), before_(allocationCount) {}

CountAllocations::~CountAllocations()
{
    const auto count = static_cast<double>(allocationCount - before_);
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

void settleFreedMemory()
{
#if defined(__GLIBC__)
    // Setting the bound of the fast lists, to the default, first merges every block that waits in them.
    mallopt(M_MXFAST, 64 * sizeof(std::size_t) / 4);
#endif
}

Bench::Bench(World chosen, const std::string& extraLayouts)
    : world(std::move(chosen)), layouts(layoutsWith(extraLayouts)), host(world, layouts)
{
    host.start();
}

Bench::~Bench()
{
    for (const std::string& fault : host.engine.trace.faults) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::exit(EXIT_FAILURE);
    }
}

Element Bench::open(std::string_view popup)
{
    const NodeId root = host.engine.popups.push(popup);
    host.engine.settle();
    return host.layer.element(root);
}

int main(int count, char** arguments)
{
#if defined(__GLIBC__)
    // Freed memory stays with the process. Otherwise only the larger runs would pay for fresh pages in each iteration.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 24);
#endif

    const bool isFullRun = count == 1;

    // The best of three runs of each benchmark, so that a machine that is busy with other work now and then does not
    // decide a ratio. A repetition count on the command line, which comes later, wins.
    std::string repetitions = "--benchmark_repetitions=3";
    std::vector<char*> withDefaults{arguments[0], repetitions.data()};
    withDefaults.insert(withDefaults.end(), arguments + 1, arguments + count);
    withDefaults.push_back(nullptr);
    count = static_cast<int>(withDefaults.size()) - 1;
    arguments = withDefaults.data();

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return EXIT_FAILURE;

    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    std::puts("");
    bool allMet = true;
    for (const Figure& figure : figures())
        allMet &= check(figure, recorder, isFullRun);
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
