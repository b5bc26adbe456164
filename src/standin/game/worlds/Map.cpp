// The home player before the world map: islands to buy, one on sale, one out of reach, stickers and counts.

#include "standin/game/SampleWorlds.h"

namespace standin {

World mapWorld()
{
    World world = homeWorld();
    // The island map lists the islands' own prices.
    const auto price = [&](IslandId id, std::int64_t cost, int level) {
        Island& island = world.islands[id];
        island.cost = cost;
        island.mapCost = cost;
        island.mapCostType = island.currency;
        island.unlockLevel = level;
    };
    for (IslandId id = 3; id <= 25; ++id)
        price(id, 2'500 * id, id);
    price(3, 0, 3);
    world.islands[4].onSale = true;
    world.islands[4].saleCost = 6'000;
    world.islands[20].unlockLevel = 15;
    world.islands[21].lockIsland = 19;

    world.islands[1].bedsText = "Beds: 14/20";
    world.islands[1].collectedTypes = 6;
    world.islands[1].typesTotal = 18;
    world.islands[2].bedsText = "Beds: 9/24";
    world.islands[2].collectedTypes = 3;
    world.islands[2].typesTotal = 16;
    // Island 2's book: a common that the player has, a rare, and an epic that is on offer for a while.
    world.bookPages[2] = {MonsterTypeId{2}, MonsterTypeId{9}, MonsterTypeId{10}};
    world.book[MonsterTypeId{2}].collected = true;
    world.book[MonsterTypeId{10}].limited = true;
    world.bookCostumes[Rarity::Common] = {1, 7};
    world.islandReadiness[1] = {.collect = true, .baking = true, .breeding = true};
    world.islandReadiness[2] = {.collect = true, .castle = true};
    world.mapScene.pointsOfInterest = {"mappoi_lighthouse", "mappoi_seam_north_01"};
    return world;
}

// The island carousel in place of the world map, on an island whose first visit is still to be welcomed.
World carouselWorld()
{
    World world = mapWorld();
    world.mapVersion = 1;
    world.islands[1].firstVisit = true;
    world.islands[1].firstTimeDescription = "ISLAND_1_FIRST_TIME";
    return world;
}

} // namespace standin
