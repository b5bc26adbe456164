#include "menus/host/Book.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class BookService final : public Serves<Book> {
public:
    using Serves::Serves;

    void setIsland(IslandId island) override
    {
        request("setBookIsland", island);
        world.bookIsland = island;
    }

    bool usesPages() const override
    {
        const Island* island = findIn(world.islands, world.bookIsland);
        return island && world.pagedBooks.contains(island->kind);
    }

    BookCounts counts(bool includeSeasonals) const override
    {
        const BookCounts* counts = findIn(world.bookCounts, world.bookIsland);
        BookCounts answer = counts ? *counts : BookCounts{};
        if (includeSeasonals) {
            answer.commons.collected += answer.seasonals.collected;
            answer.commons.total += answer.seasonals.total;
        }
        return answer;
    }

    bool showsSeasonalCounts() const override { return world.showsSeasonalCounts; }
};

} // namespace

Book& serveBook(Backend& backend)
{
    return backend.add<BookService>();
}

} // namespace standin
