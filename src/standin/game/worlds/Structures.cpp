// A first island on which every kind of structure stands, each with its own bar.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// A double, like the seconds it is multiplied into, so fractions of an hour keep their precision.
constexpr double hourSeconds = 60 * 60;

// The views point at string literals, which last as long as the program, so the table can be
// constexpr and own no text.
struct Placed {
    std::string_view label;
    EntityKind kind;
    std::string_view context;
};

// The label is the handle by which the code below finds a structure again, so a renamed row must
// be renamed there too. The context is independent of the kind: two rows are breeding structures,
// one idle and one occupied, and "new_mine" is a mine in the context of a building site.
constexpr Placed structures[] = {
    {"hotel", EntityKind::Hotel, "HOTEL"},
    {"warehouse", EntityKind::Warehouse, "WAREHOUSE"},
    {"fuzer", EntityKind::Fuzer, "FUZER"},
    {"buddy", EntityKind::Buddy, "BUDDY"},
    {"torch", EntityKind::Torch, "TORCH_UNLIT"},
    {"studio", EntityKind::RecordingStudio, "RECORDING_STUDIO"},
    {"castle", EntityKind::Castle, "CASTLE"},
    {"breeding", EntityKind::Breeding, "BREEDING_IDLE"},
    {"busy_breeding", EntityKind::Breeding, "BREEDING_OCCUPIED"},
    {"nursery", EntityKind::Nursery, "NURSERY"},
    {"busy_nursery", EntityKind::Nursery, "NURSERY_OCCUPIED"},
    {"busy_bakery", EntityKind::Bakery, "BAKERY"},
    {"mine", EntityKind::Mine, "MINE"},
    {"happy_tree", EntityKind::HappinessTree, "HAPPY_TREE"},
    {"statue", EntityKind::Decoration, "DECORATION"},
    {"path", EntityKind::PathTile, "PATH_TILE"},
    {"boulder", EntityKind::Obstacle, "DESTRUCTABLE_OBJECT"},
    {"new_mine", EntityKind::Mine, "BUILDING_OBJECT"},
    {"time_machine", EntityKind::TimeMachine, "TIME_MACHINE"},
    {"crucible", EntityKind::Crucible, "CRUCIBLE"},
    {"attuner", EntityKind::Attuner, "ATTUNER"},
    {"synthesizer", EntityKind::Synthesizer, "SYNTHESIZER"},
    {"nucleus", EntityKind::Nucleus, "NUCLEUS"},
    {"awakener", EntityKind::Awakener, "AWAKENER"},
};

} // namespace

World structuresWorld()
{
    World world = homeWorld();
    world.island().warehouseCapacity = 20;
    world.island().hotelBeds = 6;

    // Has to come before the settings below, which look the structures up by label.
    for (const Placed& placed : structures)
        world.addStructure(std::string(placed.label), placed.kind, std::string(placed.context));

    world.structure("fuzer").buddies = 1;
    world.structure("statue").price = 1'500;
    world.structure("mine").upgradeIsPremium = true;
    world.structure("mine").upgradeNameKey = "MINE_UPGRADE";
    world.structure("boulder").levelToClear = 15;

    // Sets the process and its remaining time together, so that neither is left without the other.
    // The time is in seconds: half an hour for the nursery is 1,800.
    const auto busy = [&](std::string_view label, Process process, double seconds) {
        world.object(label).process = process;
        world.object(label).secondsLeft = seconds;
    };
    busy("busy_breeding", Process::Breeding, 4 * hourSeconds);
    busy("busy_nursery", Process::Hatching, hourSeconds / 2);
    busy("busy_bakery", Process::Baking, hourSeconds);
    busy("new_mine", Process::Building, 2 * hourSeconds);

    // The crucible offers both monsters; the drizzle is too young for it. The mossback wears a bought costume.
    world.crucible = {.fullyUnlocked = true, .heatLevels = 4, .heat = 1, .minimumEvolveLevel = 5};
    // At the present heat of 1 the first offer is within its range of 1 to 4 but below its
    // guarantee from 3, and the second, from 2 to 3, is out of range.
    world.crucibleOffers = {{.monster = UserMonsterId{1001}, .heat = {1, 4}, .guaranteedFrom = 3},
                            {.monster = UserMonsterId{1002}, .heat = {2, 3}}};
    world.crucibleEvolvable = {MonsterTypeId{2}, MonsterTypeId{4}};
    // Five costs for four heat levels, as the list also has an entry for heat 0.
    world.heatRelicCosts = {0, 5, 10, 20, 40};
    world.crucibleFlags = {0};
    // The type comes from monster 1001's own record, so the costume fits its wearer.
    world.costumes[CostumeId{1}] = {.id = CostumeId{1},
                                    .monsterType = world.monsters[UserMonsterId{1001}].type,
                                    .nameKey = "COSTUME_MOSSBACK_CROWN"};
    // What is bought is a pair of costume and monster; the costume's record alone says nothing of
    // who owns it.
    world.costumesBought.insert({CostumeId{1}, UserMonsterId{1001}});

    // The nucleus: the one-gene set is complete, the rare sets are not open yet. It opens the collector's book.
    const World collector = collectorWorld();
    // The collector's world is built only for its book. Both members are copied, and the rest of
    // that world is dropped on return.
    world.pagedBooks = collector.pagedBooks;
    world.book = collector.book;
    world.nucleusSetSizes = {{1, 4}, {2, 6}, {3, 8}, {4, 10}, {5, 12}};
    // Counted against the sizes above: the common one-gene set has 4 of 4, the two-gene set 3 of 6
    // and the four-gene set 9 of 10, one short.
    world.nucleusCounts = {{{1, Rarity::Common}, 4}, {{2, Rarity::Common}, 3}, {{4, Rarity::Common}, 9}};
    world.nucleusMaxSets = 1;
    // The key is the number of genes, as in the sizes. The middle of the three rewards is
    // deliberately a None entry, so a reader of the list has to cope with a gap.
    world.nucleusRewards[1] = {LootType::Diamonds, LootType::None, LootType::Keys};
    return world;
}

} // namespace standin
