#include "Figures.h"
#include "menus/toolkit/Swiper.h"

#include <cmath>

namespace {

// A book of that many species on a square grid, zoomed in so that its collage can be dragged.
World bigBook(std::int64_t species)
{
    World world = collectorWorld();
    world.pagedBooks.clear();
    std::vector<MonsterTypeId>& page = world.bookPages[1];
    page.clear();
    const auto side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(species))));
    for (int number = 0; number < species; ++number) {
        const MonsterTypeId id{1000 + number};
        world.monsterTypes[id] = {.id = id, .entity = EntityId{101}, .genes = "A"};
        world.book[id] = {.position = {.x = 60.0 * (number % side - side / 2), .y = 60.0 * (number / side - side / 2)},
                          .collected = number % 3 == 0};
        page.push_back(id);
    }
    return world;
}

// A whole frame of panning: the swipe moves, and every cell is placed again.
void bookPan(benchmark::State& state)
{
    Bench bench(bigBook(state.range()));
    const Element book = bench.open("book_o_monsters");
    const Element list = book["MonsterList"];
    bench.host.engine.input.pinch(list.rect().center(), 2);
    bench.host.wait(0.1);
    const Swiper swiper(list["Swiper"]);

    const CountAllocations count(state);
    int frames = 0;
    for (auto _ : state) {
        const double step = -(++frames % 200);
        swiper.setScrollPosition({step, step / 2});
        bench.host.frame();
    }
}
BENCHMARK(bookPan)->Arg(300)->Unit(benchmark::kMicrosecond);
const NoAllocations panAllocations("bookPan/300");

} // namespace
