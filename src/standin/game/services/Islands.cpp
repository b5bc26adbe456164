/*
 * Answers the menus' questions about islands and entities from the shared world, and changes that
 * world when a menu acts on an island. Lookups go through findIn and treat a missing entry as an
 * ordinary answer, while searches for structures and monsters are limited to the current island
 * and return 0 when nothing fits. Activating an island from the map is put off to the next frame,
 * where ownership, current island and resting context change together before the island screen is
 * entered.
 */
#include "menus/host/Player.h"
#include "standin/game/Backend.h"
#include "standin/game/ScreenSwitch.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <charconv>

namespace standin {

namespace {

// The custom orders that the map stores: ids, each followed by ", ".
std::vector<IslandId> parseOrder(std::string_view text)
{
    std::vector<IslandId> ids;
    const char* at = text.data();
    const char* end = at + text.size();
    // Traced with "3, 1, ": 3 is read, the separator is skipped, 1 is read, and the last separator
    // brings the position to the end, giving {3, 1}. Empty text never enters the loop.
    while (at < end) {
        IslandId id = 0;
        const auto [next, error] = std::from_chars(at, end, id);
        // Text that is not a number ends the parse, and the ids read before it are kept. Without
        // this exit the position would stay put and the loop would not end.
        if (error != std::errc())
            break;
        ids.push_back(id);
        at = next;
        // from_chars does not skip leading spaces, so the whole separator has to be passed before
        // the next id is read.
        while (at < end && (*at == ',' || *at == ' '))
            ++at;
    }
    return ids;
}

// The context that the island screen rests in on an island of this kind.
std::string defaultContextOf(IslandKind kind)
{
    switch (kind) {
    case IslandKind::Gold: return "GOLD_DEFAULT";
    case IslandKind::Tribal: return "TRIBAL_DEFAULT";
    case IslandKind::Ethereal: return "ETHEREAL_DEFAULT";
    case IslandKind::Battle: return "BATTLE_DEFAULT";
    // Kinds without a case above share the plain context.
    default: return "DEFAULT";
    }
}

class IslandService final : public Serves<Islands> {
public:
    using Serves::Serves;

    const Island& current() const override { return world.island(); }
    const Island* find(IslandId id) const override { return findIn(world.islands, id); }
    void endFirstTimeTutorial(IslandId id) override { request("endFirstTimeTutorial", id); }
    void showFirstVisitPopup(IslandId id) override { request("showFirstVisitPopup", id); }
    void clearFirstVisit(IslandId id) override
    {
        request("clearFirstVisit", id);
        // An unknown id still reaches request but changes nothing in the world.
        if (Island* island = findIn(world.islands, id))
            island->firstVisit = false;
    }
    int freeBeds() const override { return world.freeBeds; }

    // An object's id is its structure's or its monster's, which never coincide here.
    std::int64_t firstStructureOfType(int structureType) const override
    {
        return firstStructure([&](const Structure& structure) {
            // A structure whose entity is unknown has no type and is passed over.
            const Entity* entity = findIn(world.entities, structure.entity);
            return entity && structureTypeOf(entity->kind) == structureType;
        });
    }

    std::int64_t firstStructureOfEntity(EntityId entity) const override
    {
        return firstStructure([&](const Structure& structure) { return structure.entity == entity; });
    }

    std::int64_t firstObjectOfEntity(EntityId entity) const override
    {
        // Structures are searched before monsters, so an entity that has both yields the
        // structure's id. The test relies on 0 meaning that nothing was found.
        if (const std::int64_t structure = firstStructureOfEntity(entity))
            return structure;
        for (const auto& [id, monster] : world.monsters) {
            const MonsterType* type = findIn(world.monsterTypes, monster.type);
            if (monster.island == world.currentIsland && type && type->entity == entity)
                return raw(id);
        }
        return 0;
    }

private:
    // The host's codes of the structure types; the stand-in knows a few.
    static int structureTypeOf(EntityKind kind)
    {
        // Kinds that this table leaves out all get code 0 from the end of the function.
        static constexpr std::pair<EntityKind, int> codes[]{
            {EntityKind::Breeding, 1},   {EntityKind::Nursery, 2},   {EntityKind::Castle, 3},
            {EntityKind::Decoration, 4}, {EntityKind::Bakery, 5},    {EntityKind::Obstacle, 6},
            {EntityKind::Hotel, 7},      {EntityKind::Warehouse, 8}, {EntityKind::Awakener, 17}};
        for (const auto& [own, code] : codes)
            if (own == kind)
                return code;
        return 0;
    }

    // Shared search behind the two lookups above: it returns the first structure of the current
    // island that passes the test, in the order of world.structures, or 0.
    template<class Test>
    std::int64_t firstStructure(const Test& test) const
    {
        for (const auto& [id, structure] : world.structures)
            if (structure.island == world.currentIsland && test(structure))
                return raw(id);
        return 0;
    }

    int ownedCount() const override
    {
        return static_cast<int>(std::count_if(world.islands.begin(), world.islands.end(),
                                              [](const auto& entry) { return entry.second.owned; }));
    }

    // The game's order is by id; a stored order comes first, and islands that it leaves out follow it.
    std::vector<IslandId> order(bool mirror, Order which) const override
    {
        std::vector<IslandId> ids;
        if (which == Order::Custom) {
            // Mirror islands have a stored order of their own. parseOrder returns ids by value, so
            // the text handed to it need not outlive the call.
            const auto stored = findIn(world.settings, mirror ? "mapCustomSortingMirror" : "mapCustomSorting");
            for (const IslandId id : parseOrder(stored ? *stored : ""))
                if (const Island* island = find(id); island && island->mirror == mirror)
                    ids.push_back(id);
        }
        // Adds the islands not listed so far. If the world holds 1, 2, 3 and 4 on this side and
        // the stored order is 3, 1, the result is 3, 1, 2, 4. For any other order the list is
        // still empty here, so every island of the side is added.
        for (const auto& [id, island] : world.islands)
            if (island.mirror == mirror && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        return ids;
    }

    bool hasPreviousIslands(IslandId id) const override
    {
        const Island* island = find(id);
        const Island* before = island ? find(island->lockIsland) : nullptr;
        // Only the direct predecessor counts, not the whole chain. An island that is unknown, or
        // whose lockIsland names no known island, has nothing before it and passes.
        return !before || before->owned;
    }

    bool canUnlock(IslandId id) const override
    {
        const Island* island = find(id);
        return island && world.player.level >= island->unlockLevel;
    }

    bool canAfford(IslandId id) const override
    {
        const Island* island = find(id);
        if (!island)
            return false;
        const auto balance = findIn(world.balances, island->currency);
        // A currency without a balance entry cannot pay for anything. The sale cost replaces the
        // normal one while the island is on sale: with a balance of 50, a cost of 80 and a sale
        // cost of 40, the answer is true only during the sale.
        return balance && *balance >= (island->onSale ? island->saleCost : island->cost);
    }

    const IslandReadiness* readiness(IslandId id) const override { return findIn(world.islandReadiness, id); }
    bool hasStructureOfType(IslandId island, int structureType) const override
    {
        return std::ranges::any_of(world.structures, [&](const auto& entry) {
            const Entity* entity = findIn(world.entities, entry.second.entity);
            return entry.second.island == island && entity && structureTypeOf(entity->kind) == structureType;
        });
    }

    void confirmPurchase(IslandId id, std::int64_t cost, Currency currency) override
    {
        request("confirmIslandPurchase", id, cost, static_cast<int>(currency));
    }

    void activateFromMap(IslandId id) override
    {
        request("activateIslandFromMap", id);
        // The id is captured by value because the work runs after this call has returned. The
        // world is brought up to date first, so that enterScreen already finds the new island and
        // its context, with nothing selected.
        backend.nextFrame([this, id] {
            world.islands[id].owned = true;
            world.currentIsland = id;
            world.defaultContext = defaultContextOf(world.islands[id].kind);
            world.selected.clear();
            enterScreen(backend, Screen::Island);
        });
    }

    bool canAwaken(IslandKind kind) const override { return world.awakenableKinds.contains(kind); }
};

class EntityService final : public Serves<Entities> {
public:
    using Serves::Serves;

    const Entity* find(EntityId id) const override { return findIn(world.entities, id); }
};

} // namespace

Islands& serveIslands(Backend& backend)
{
    return backend.add<IslandService>();
}

Entities& serveEntities(Backend& backend)
{
    return backend.add<EntityService>();
}

} // namespace standin
