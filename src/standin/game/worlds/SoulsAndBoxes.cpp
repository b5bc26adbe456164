// Box monsters whose eggs are still to be filled, box monsters that evolve, and a titansoul with soul links to make.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

constexpr MonsterTypeId puffling{1};
constexpr MonsterTypeId mossback{2};
constexpr MonsterTypeId pebblit{3};
constexpr MonsterTypeId drizzle{4};
constexpr MonsterTypeId fernwing{5};
constexpr MonsterTypeId mudlark{6};
constexpr MonsterTypeId thornbill{7};
constexpr MonsterTypeId grumbler{8};
constexpr MonsterTypeId rareMossback{9};
constexpr MonsterTypeId epicVezodo{11};
constexpr MonsterTypeId epicVezodoNext{12};

constexpr IslandId underlingIsland = 10;
constexpr IslandId celestialIsland = 12;

// A species of its own entity, beside the home world's.
MonsterType& addSpecies(World& world, MonsterTypeId type, EntityId entity, const std::string& name)
{
    world.entities[entity] = {.id = entity,
                              .kind = EntityKind::Monster,
                              .nameKey = name,
                              .descriptionKey = name + " grows with every egg that it is given.",
                              .animationFile = "monster_vezodo.bin",
                              .animationName = "Idle"};
    return world.monsterTypes[type] = {.id = type,
                                       .entity = entity,
                                       .genes = "ABCD",
                                       .rarity = Rarity::Epic,
                                       .sporeImage = "spore_vezodo",
                                       .portraitImage = "portrait_vezodo",
                                       .menuAnimationName = "Menu",
                                       .classKey = "Natural"};
}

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

// On the gold island the epic box stands at the third of its five stages, awake, and wants for the fourth a zap
// monster's wider egg beside its own kinds. On the underling island a fernwing's evolution waits to be unlocked; on
// the celestial island one thornbill is in season and another is not.
World evolvingBoxesWorld()
{
    World world = homeWorld();
    world.currentIsland = goldIslandId;
    world.island().owned = true;
    MonsterType& stage = addSpecies(world, epicVezodo, EntityId{1527}, "Epic Vezodo");
    stage.boxMonster = stage.evolvable = stage.vezodo = true;
    stage.evolvesInto = EntityId{1528};
    addSpecies(world, epicVezodoNext, EntityId{1528}, "Epic Vezodo II").evolvedForm = true;
    UserMonster& epic = world.addMonster("vezodo", epicVezodo, "GOLD_EVOLVING_MONSTER");
    epic.box = {.state = BoxState::Active, .eggs = 3, .minimumEggs = 3, .fullEggs = 4};
    world.eggSlots[{epic.id, EggInventory::Box}] = {
        {.egg = {.type = puffling}, .held = 1},
        {.egg = {.type = mossback}, .held = 1},
        {.egg = {.type = mudlark, .zapSized = true}, .held = 1},
        {.egg = {.type = pebblit}, .held = 0},
    };

    world.currentIsland = underlingIsland;
    world.island().owned = true;
    MonsterType& fern = world.monsterTypes[fernwing];
    fern.boxMonster = fern.evolvable = true;
    world.addMonster("sprout", fernwing, "EVOLVING_UNDERLING").box = {.state = BoxState::Active,
                                                                      .eggs = 2,
                                                                      .minimumEggs = 4,
                                                                      .fullEggs = 6,
                                                                      .celestialPowerupUnlocked = true,
                                                                      .evolutionUnlockCost = 40};
    world.evolveUnlocks[fernwing] = 1;

    world.currentIsland = celestialIsland;
    world.island().owned = true;
    MonsterType& celestial = world.monsterTypes[thornbill];
    celestial.boxMonster = celestial.evolvable = celestial.celestial = true;
    UserMonster& comet = world.addMonster("comet", thornbill, "EVOLVING_CELESTIAL");
    comet.box = {.state = BoxState::Active, .eggs = 1, .minimumEggs = 2, .fullEggs = 3};
    world.eggSlots[{comet.id, EggInventory::Box}] = {
        {.egg = {.type = puffling}, .held = 1}, {.egg = {.type = drizzle}, .held = 0}, {.egg = {.type = drizzle}}};
    world.addMonster("frost", thornbill, "EVOLVING_CELESTIAL").box = {
        .state = BoxState::Active, .eggs = 1, .minimumEggs = 2, .fullEggs = 3, .celestialInventoryLocked = true};

    world.currentIsland = goldIslandId;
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
