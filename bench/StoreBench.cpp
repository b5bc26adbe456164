#include "Figures.h"
#include "menus/toolkit/Swiper.h"

namespace {

// A shelf of plain structures, none of them timed, on sale or locked.
World shelfWorld(std::int64_t count)
{
    World world = homeWorld();
    world.storeCategory = StoreCategory::Structures;
    std::vector<ShelfItem>& items = world.store.items[StoreCategory::Structures];
    items.clear();
    for (std::int64_t i = 0; i < count; ++i)
        items.push_back({.item = {.itemId = 501,
                                  .entity = EntityId{501},
                                  .title = "STRUCTURE_BAKERY",
                                  .cost = 100 + i,
                                  .animationFile = "structures.bin",
                                  .animationName = "Store"}});
    world.store.locked[StoreCategory::Structures] = 0;
    return world;
}

// The row's whole build: the host's clock does not run within the frame, so it takes one step. Each iteration
// reports its allocations; divided by the cells, they are those of one cell.
void storeBuild(benchmark::State& state)
{
    Bench bench(shelfWorld(state.range()));
    const Element row = bench.open("store").find("StoreItems");
    {
        const CountAllocations count(state);
        for (auto _ : state) {
            state.PauseTiming();
            bench.host.act([&] {
                for (const Element& cell : row.children())
                    cell.remove();
            });
            bench.host.frame();
            settleFreedMemory();
            state.ResumeTiming();
            bench.host.act([&] { row.run("populate"); });
        }
    }
    state.counters["cells"] = static_cast<double>(state.range());
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(storeBuild)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
const AtMost buildFigure("storeBuild/3000", 12, "storeBuild/300");

// A frame over a built row whose cells have faded in: at rest, or scrolled by the row's swipe.
void storeFrame(benchmark::State& state)
{
    Bench bench(shelfWorld(300));
    const Element row = bench.open("store").find("StoreItems");
    bench.host.wait(1);
    const Swiper swiper(row.parent()["Swiper"]);
    const bool scrolls = state.range() == 1;
    // The first drag gives each cell's touch its drag variables.
    swiper.setScrollOffset(-1);
    bench.host.frame();

    const CountAllocations count(state);
    int frames = 0;
    for (auto _ : state) {
        if (scrolls)
            swiper.setScrollOffset(-(++frames % 1000));
        bench.host.frame();
    }
}
BENCHMARK(storeFrame)->ArgName("scrolls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
const NoAllocations restingAllocations("storeFrame/scrolls:0");
const NoAllocations scrollingAllocations("storeFrame/scrolls:1");

} // namespace
