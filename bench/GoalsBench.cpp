#include "Figures.h"

namespace {

World questWorld(std::int64_t count)
{
    World world = goalsWorld();
    world.quests.clear();
    world.questLists[2].clear();
    for (std::int64_t i = 0; i < count; ++i) {
        const QuestId id{1000 + i};
        world.quests[id] = {.quest = {.id = id,
                                      .description = "Collect {0:num} coins",
                                      .completion = static_cast<double>(i % 17) / 17,
                                      .priority = static_cast<int>(i % 5) - 1,
                                      .rewards = {.coins = 100 + i}},
                            .properties = {{"0:num", i}}};
        world.questLists[2].push_back(id);
    }
    return world;
}

// The whole build: the host's clock does not run within the frame, so it takes one step.
void goalsBuild(benchmark::State& state)
{
    Bench bench(questWorld(state.range()));
    for (auto _ : state) {
        const Element popup = bench.open("goals");

        state.PauseTiming();
        bench.host.act([&] { popup.remove(); });
        settleFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(goalsBuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const AtMost buildFigure("goalsBuild/1000", 13, "goalsBuild/100");

// A frame of the goals popup at rest, its list built and its badges pulsing.
void goalsAtRest(benchmark::State& state)
{
    Bench bench(goalsWorld());
    bench.open("goals");
    bench.host.wait(1);

    const CountAllocations count(state);
    for (auto _ : state)
        bench.host.frame();
}
BENCHMARK(goalsAtRest)->Unit(benchmark::kMicrosecond);
const NoAllocations restingAllocations("goalsAtRest");

} // namespace
