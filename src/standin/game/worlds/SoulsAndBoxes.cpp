// A box monster whose eggs are still to be filled, and a titansoul with soul links to make.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

constexpr MonsterTypeId puffling{1};
constexpr MonsterTypeId mossback{2};
constexpr MonsterTypeId pebblit{3};
constexpr MonsterTypeId drizzle{4};
constexpr MonsterTypeId thornbill{7};
constexpr MonsterTypeId grumbler{8};
constexpr MonsterTypeId rareMossback{9};

} // namespace

// Thornbill holds three of the five eggs that it needs: one of its two pufflings, its mossback and its pebblit.
World boxEggsWorld()
{
    World world = homeWorld();
    MonsterType& box = world.monsterTypes[thornbill];
    box.boxMonster = true;
    UserMonster& thorn = world.addMonster("thornbill", thornbill, "BOX_MONSTER");
    thorn.box = {.state = BoxState::Inactive, .eggs = 3, .minimumEggs = 5, .fullEggs = 5};
    world.eggSlots[{thorn.id, EggInventory::Box}] = {
        {.egg = {.type = puffling}, .held = 1}, {.egg = {.type = mossback}, .held = 1},
        {.egg = {.type = puffling}, .held = 0}, {.egg = {.type = pebblit}, .held = 1},
        {.egg = {.type = drizzle}, .held = 0},
    };
    world.balances[Currency::EggWildcards] = 2;
    return world;
}

// The old grumbler is a titansoul with its common and rare sets open; mossback is linked to it.
World titansoulWorld()
{
    World world = homeWorld();
    world.monsterTypes[grumbler].titansoul = true;
    UserMonster& titan = world.addMonster("titan", grumbler, "TITANSOUL_MONSTER");
    titan.soulLinkCount = 1;
    world.addMonster("puffling", puffling, "MONSTER");
    world.addMonster("rare_mossback", rareMossback, "MONSTER");

    UserMonster& linked = world.monster("mossback");
    linked.soulLinked = true;
    Titansoul& soul = world.titansouls[titan.id];
    soul = {.power = 150, .level = 1};
    soul.sets[0] = {.unlocked = true, .monsters = {linked.id}};
    soul.sets[1] = {.unlocked = true};
    world.songLevels = {{.level = 2, .power = 100, .minLinks = 2},
                        {.level = 3, .power = 300, .minLinks = 5},
                        {.level = 4, .power = 600, .minLinks = 8}};

    world.resourceRates = {{linked.id, 1'200},
                           {world.monster("drizzle").id, 900},
                           {world.monster("puffling").id, 1'500},
                           {world.monster("rare_mossback").id, 4'000}};
    return world;
}

} // namespace standin
