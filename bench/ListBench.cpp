/*
 * Times the building of a scrolling list and the frames that scroll it, at 300 and at 3000
 * entries. Both benchmarks open the same small popup through openList, which fills its list from a
 * row template. The figures then compare the two sizes and hold the scrolling frames to no
 * allocations.
 */
#include "Figures.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace {

using namespace ScrollingListHelper;

const std::string layouts = R"(
    <Template name="row" width="200" height="30"><Sprite name="Sprite" spriteName="panel"/></Template>
    <Popup name="rows">
      <Element name="List" template="template_marked_list" anchor="center" width="200" height="200"/>
      <Element name="ScrollBar" template="template_scroll_bar" relativeTo="List" height="200"/>
      <Element name="ScrollMarker" template="template_scroll_marker" relativeTo="ScrollBar"/>
    </Popup>)";

Element openList(Bench& bench, std::int64_t count)
{
    const Element list = bench.open("rows")["List"];
    ListInit(list, {.direction = SwipeDirection::Vertical});
    ListPopulate(list, static_cast<int>(count),
                 [list](int, const std::string& name) { return list.create("row", name); });
    return list;
}

void listBuild(benchmark::State& state)
{
    Bench bench(homeWorld(), layouts);
    for (auto _ : state) {
        const Element list = openList(bench, state.range());

        state.PauseTiming();
        // The list is a child of the popup, so the root goes, and the next iteration opens a fresh
        // popup instead of stacking one on the last.
        bench.host.act([&] { list.root().remove(); });
        settleFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(listBuild)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
// Ten times the entries may take at most twelve times as long: linear growth passes, while
// quadratic growth would come near a hundred.
const AtMost buildFigure("listBuild/3000", 12, "listBuild/300");

// A whole frame, in which every entry moves and is handed its clip.
void listScroll(benchmark::State& state)
{
    Bench bench(homeWorld(), layouts);
    const Element list = openList(bench, state.range());
    list.after("onTick", [list] { MenuHelpers::clipEntries(list); });
    const Swiper swiper(list["Swiper"]);
    bench.host.wait(1);

    const CountAllocations count(state);
    int frames = 0;
    for (auto _ : state) {
        // The offset runs from -1 down to -999, then returns to 0 on frame 1000, so it differs in
        // every frame.
        swiper.setScrollOffset(-(++frames % 1000));
        bench.host.frame();
    }
}
BENCHMARK(listScroll)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
const AtMost scrollFigure("listScroll/3000", 12, "listScroll/300");
const NoAllocations shortScrollAllocations("listScroll/300");
const NoAllocations longScrollAllocations("listScroll/3000");

} // namespace
