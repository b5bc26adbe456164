// A player on the underling island, with box monsters asleep and awake, and an underling with eggs of its own.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

constexpr IslandId underlingIsland = 10;

} // namespace

World underlingWorld()
{
    World world = homeWorld();
    world.currentIsland = underlingIsland;
    world.island().owned = true;

    MonsterType& fernwing = world.monsterTypes[MonsterTypeId{5}];
    fernwing.boxMonster = fernwing.evolvable = true;
    UserMonster& evolving = world.addMonster("fernwing", fernwing.id, "EVOLVING_UNDERLING");
    evolving.canBeBoxed = true;
    evolving.box = {.state = BoxState::Active,
                    .eggs = 4,
                    .minimumEggs = 4,
                    .fullEggs = 6,
                    .evolutionUnlocked = true,
                    .celestialPowerupUnlocked = true};
    // Four of its six eggs are in: two mossbacks, a pebblit and a drizzle, with a pebblit and a drizzle to come.
    world.eggSlots[{evolving.id, EggInventory::Box}] = {
        {.egg = {.type = MonsterTypeId{2}}, .held = 1}, {.egg = {.type = MonsterTypeId{2}}, .held = 1},
        {.egg = {.type = MonsterTypeId{3}}, .held = 1}, {.egg = {.type = MonsterTypeId{3}}, .held = 0},
        {.egg = {.type = MonsterTypeId{4}}, .held = 1}, {.egg = {.type = MonsterTypeId{4}}, .held = 0},
    };

    MonsterType& mudlark = world.monsterTypes[MonsterTypeId{6}];
    mudlark.boxMonster = mudlark.zap = true;
    world.addMonster("mudlark", mudlark.id, "UNDERLING_INACTIVE").box = {
        .state = BoxState::Inactive, .eggs = 2, .minimumEggs = 4, .fullEggs = 4};

    // The underling holds one of its two mossback eggs and its pebblit egg.
    world.monsterTypes[MonsterTypeId{1}].underling = true;
    UserMonster& puffling = world.addMonster("puffling", MonsterTypeId{1}, "UNDERLING_ACTIVE_HAPPINESS");
    puffling.happiness = 60;
    world.eggSlots[{puffling.id, EggInventory::Underling}] = {
        {.egg = {.type = MonsterTypeId{2}}, .held = 1},
        {.egg = {.type = MonsterTypeId{2}}, .held = 0},
        {.egg = {.type = MonsterTypeId{3}}, .held = 1},
    };
    return world;
}

} // namespace standin
