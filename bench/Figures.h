#pragma once

// The speed figures that the benchmarks must meet. They are ratios within one run and counts of allocations, so they
// hold on any machine. A benchmark file declares its own beside its benchmarks.

#include "standin/StandIn.h"
#include "standin/game/SampleWorlds.h"

#include <benchmark/benchmark.h>

using namespace standin;

// One benchmark takes at most `limit` times as long as another.
struct AtMost {
    AtMost(const char* measured, double limit, const char* baseline);
};

// A benchmark that uses CountAllocations counts none.
struct NoAllocations {
    explicit NoAllocations(const char* measured);
};

// Reports the heap allocations of its own lifetime, for each iteration, as the counter "allocations".
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State&);
    ~CountAllocations();

private:
    benchmark::State& state_;
    std::size_t before_;
};

// Hands the memory that a removal freed back to the allocator's heap now. The allocator would otherwise keep the
// small blocks aside and sort them all at its next large request, so a build that follows a removal would pay for it.
// Call it where the timing is paused, after the removal.
void settleFreedMemory();

// A stand-in on the island screen. A fault in it ends the run.
struct Bench {
    explicit Bench(World chosen = homeWorld(), const std::string& extraLayouts = "");
    ~Bench();

    Element open(std::string_view popup);

    World world;
    Layouts layouts;
    StandIn host;
};
