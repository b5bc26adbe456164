/*
 * Answers the book's questions from the world's tables and keeps its island, filter, rarity and
 * spotlight there too. Lists and counts start from the current island's page, so setIsland()
 * decides what species(), count() and seasonalCount() see. Details of a species come through
 * entry(), which has a stand-by for species without one, so those getters need no null checks.
 * Setters record a request and change the world at once, while the evolve popup opens a frame
 * later.
 */
#include "menus/host/Book.h"

#include "standin/game/Backend.h"
#include "standin/game/HostPopups.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// The book island's species, as the world's tables have them. Timed availabilities run out with the frames.
class BookService final : public Serves<Book> {
public:
    explicit BookService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            // Entries stay in the table when their time reaches 0. The countdown leaves the
            // availability flags alone, so isAvailable() doesn't change with it.
            for (auto& [id, entry] : world.book)
                entry.secondsAvailable = std::max(0.0, entry.secondsAvailable - seconds);
        });
    }

    void setIsland(IslandId island) override
    {
        request("setBookIsland", island);
        world.bookIsland = island;
    }
    IslandId island() const override { return world.bookIsland; }

    bool usesPages() const override
    {
        // The world lists paged books by the island's kind, not its id, so the island is looked up
        // first. An island that isn't in the table uses no pages.
        const Island* island = findIn(world.islands, world.bookIsland);
        return island && world.pagedBooks.contains(island->kind);
    }

    void refreshCount() override { request("refreshBookCount"); }

    std::span<const MonsterTypeId> species(Rarity rarity) const override
    {
        // The list is built anew in a member because the returned span owns nothing. A second call
        // overwrites what the first one returned, so copy the ids to compare two rarities. They
        // keep the order of the page.
        byRarity_.clear();
        for (const MonsterTypeId id : all()) {
            const MonsterType* type = findIn(world.monsterTypes, id);
            if (type && type->rarity == rarity)
                byRarity_.push_back(id);
        }
        return byRarity_;
    }

    BookPosition position(MonsterTypeId id) const override { return entry(id).position; }
    bool hasCollected(MonsterTypeId id) const override { return entry(id).collected; }
    bool hasCollectedForInfo(MonsterTypeId id) const override
    {
        // A species held only in its paranormal form counts as collected for hasCollected(), but
        // not here.
        return entry(id).collected && !entry(id).paranormalOnly;
    }
    bool isAvailable(MonsterTypeId id, BookForm form) const override
    {
        // Any form but the ordinary one reads the fields of the second form.
        return form == BookForm::Ordinary ? entry(id).available : entry(id).availableInSecondForm;
    }
    bool isLimited(MonsterTypeId id, BookForm form) const override
    {
        return form == BookForm::Ordinary ? entry(id).limited : entry(id).limitedInSecondForm;
    }
    double secondsAvailable(MonsterTypeId id) const override { return entry(id).secondsAvailable; }

    BookCount count(Rarity rarity, bool withSeasonals) const override
    {
        // Seasonal species count under their rarity only if asked for. With 10 of a rarity on the
        // page and 2 of them seasonal, the total is 10 with them and 8 without.
        return countWhere(
            [&](const MonsterType& type) { return type.rarity == rarity && (withSeasonals || !type.seasonal); });
    }
    BookCount seasonalCount(std::optional<Rarity> rarity) const override
    {
        // Without a rarity, the seasonal species of all rarities are counted together.
        return countWhere(
            [&](const MonsterType& type) { return type.seasonal && (!rarity || type.rarity == *rarity); });
    }
    BookCount costumeCount(Rarity rarity) const override
    {
        const BookCount* costumes = findIn(world.bookCostumes, rarity);
        return costumes ? *costumes : BookCount{};
    }
    bool showsSeasonalCount() const override { return world.showsSeasonalCount; }

    std::string_view islandNameKey(IslandKind kind) const override
    {
        // Several islands may share a kind; the first one in the table's order gives the name.
        for (const auto& [id, island] : world.islands) {
            if (island.kind == kind)
                return island.nameKey;
        }
        return "";
    }

    BookPrices prices(EntityId entity, bool withSale) const override
    {
        const MonsterType* type = findMonsterOf(entity);
        if (!type)
            return {};
        const BookEntry& own = entry(type->id);
        // The prices before the sale are used only if they were asked for and the entry has them.
        // A species that isn't on sale therefore gives its ordinary prices either way.
        return !withSale && own.pricesBeforeSale ? *own.pricesBeforeSale : own.prices;
    }
    bool showsBoxMonsterButton() const override { return world.showsBoxMonsterButton; }

    BookFilter filter() const override { return world.bookFilter; }
    void setFilter(BookFilter filter) override
    {
        request("setBookFilter", static_cast<int>(filter));
        world.bookFilter = filter;
    }
    Rarity rarity() const override { return world.bookRarity; }
    void setRarity(Rarity rarity) override
    {
        request("setBookRarity", static_cast<int>(rarity));
        world.bookRarity = rarity;
    }
    MonsterTypeId spotlight() const override { return world.bookSpotlight; }
    void setSpotlight(MonsterTypeId id) override
    {
        request("setBookSpotlight", raw(id));
        world.bookSpotlight = id;
    }

    void playSound(MonsterTypeId id) override { request("playBookSound", raw(id), 0); }
    void showHatchPopup(MonsterTypeId id, CostumeId costume) override
    {
        request("showHatchPopup", raw(id), raw(costume));
    }
    void showEvolvePopup(MonsterTypeId id, CostumeId costume) override
    {
        request("showEvolvePopup", raw(id), raw(costume));
        // The ids are copied for the next frame, but evolvedFrom is read when that frame runs, so
        // the popup shows the world's value of that moment.
        backend.nextFrame([this, id, costume] { openEvolvePopup(engine, id, costume, world.evolvedFrom); });
    }
    std::string_view eggHoldingContext() const override { return world.eggHoldingContext; }

private:
    std::span<const MonsterTypeId> all() const
    {
        // An island without a page gives an empty span, so its lists are empty and its counts are
        // 0 of 0.
        const auto* page = findIn(world.bookPages, world.bookIsland);
        return page ? *page : std::span<const MonsterTypeId>();
    }

    const BookEntry& entry(MonsterTypeId id) const
    {
        // Static, because a reference to it is returned and must outlive the call. It is shared by
        // all species without an entry and says that they aren't available.
        static const BookEntry none{.available = false};
        const BookEntry* own = findIn(world.book, id);
        return own ? *own : none;
    }

    const MonsterType* findMonsterOf(EntityId entity) const
    {
        // The table is keyed by species, not by entity, so this goes through it until an entity
        // matches.
        for (const auto& [id, type] : world.monsterTypes) {
            if (type.entity == entity)
                return &type;
        }
        return nullptr;
    }

    template<class Test>
    BookCount countWhere(Test test) const
    {
        BookCount counted;
        for (const MonsterTypeId id : all()) {
            const MonsterType* type = findIn(world.monsterTypes, id);
            // An id on the page without a type in the table is left out of the total as well, not
            // just out of the collected ones.
            if (!type || !test(*type))
                continue;
            ++counted.total;
            // The flag adds 0 or 1: three matching species with two collected give 2 of 3.
            counted.collected += entry(id).collected;
        }
        return counted;
    }

    mutable std::vector<MonsterTypeId> byRarity_; // lent until the next call
};

} // namespace

Book& serveBook(Backend& backend)
{
    return backend.add<BookService>();
}

} // namespace standin
