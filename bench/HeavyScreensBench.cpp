#include "Figures.h"

namespace {

// A frame over each of the heaviest screens, opened as a player opens it and left to settle: what the layer costs a
// host in every frame while the screen is up.
struct Screen {
    World (*world)();
    void (*open)(Bench&);
    std::string_view top; // the popup that must be on top
};

void heavyFrame(benchmark::State& state, const Screen& screen)
{
    Bench bench(screen.world());
    screen.open(bench);
    bench.host.wait(2);
    if (bench.host.engine.popups.topName() != screen.top) {
        state.SkipWithError("the screen did not open");
        return;
    }

    {
        const CountAllocations count(state);
        for (auto _ : state)
            bench.host.frame();
    }
    state.counters["elements"] = static_cast<double>(bench.host.engine.tree.nodeCount());
}

// The store on its monsters, the first cell's info pane showing.
const Screen store{homeWorld,
                   [](Bench& bench) {
                       bench.host.tap("btn_market");
                       bench.host.wait(0.5);
                       bench.host.tap("storeItem0");
                   },
                   "store"};

// The single-page book, all its cells placed.
const Screen book{collectorWorld, [](Bench& bench) { bench.open("book_o_monsters"); }, "book_o_monsters"};

const Screen worldMap{mapWorld, [](Bench& bench) { bench.host.tap("btn_map"); }, "world_map"};

// The login calendar on a day that is due, its board and decorations shown.
const Screen calendar{calendarWorld,
                      [](Bench& bench) {
                          bench.host.tap("ActivityButton");
                          bench.host.wait(0.3);
                          bench.host.tap("CalendarButton");
                      },
                      "daily_cumulative_login"};

// The breeding menu with both parent lists, one parent chosen.
const Screen breeding{structuresWorld,
                      [](Bench& bench) {
                          bench.host.select("breeding");
                          bench.host.tap("btn_breed");
                          bench.host.wait(0.5);
                          bench.host.tap("breeding/leftBreedingEntry0");
                      },
                      "breeding"};

// A campaign battle's overlay, its HUDs and action bar.
World campaignBattle()
{
    World world = battleWorld();
    world.runningCampaignId = 2;
    return world;
}
const Screen battle{campaignBattle, [](Bench& bench) { bench.open("battle"); }, "battle"};

BENCHMARK_CAPTURE(heavyFrame, store, store)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heavyFrame, book, book)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heavyFrame, worldMap, worldMap)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heavyFrame, calendar, calendar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heavyFrame, breeding, breeding)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heavyFrame, battle, battle)->Unit(benchmark::kMicrosecond);

// At rest, none of them allocates. The map is left out: when a song of its playlist ends, the next one is logged and
// played, which a frame now and then pays for.
const NoAllocations storeAllocations("heavyFrame/store");
const NoAllocations bookAllocations("heavyFrame/book");
const NoAllocations calendarAllocations("heavyFrame/calendar");
const NoAllocations breedingAllocations("heavyFrame/breeding");
const NoAllocations battleAllocations("heavyFrame/battle");

} // namespace
