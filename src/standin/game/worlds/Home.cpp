// The game's tables, and the player whom the other worlds start from.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// The last id itself is included in the loop of addIslands.
constexpr IslandId lastIsland = 25;
// Each of these gets a twin whose id is its own plus mirrorIslandOffset.
constexpr IslandId mirroredIslands[] = {1, 2, 3, 4, 5, 15, 16, 17, 18};

// Ids that are missing here keep the default kind of an island.
constexpr std::pair<IslandId, IslandKind> specialIslands[] = {
    {goldIslandId, IslandKind::Gold},     {7, IslandKind::Ethereal},          {8, IslandKind::Ruzedarar},
    {tribalIslandId, IslandKind::Tribal}, {10, IslandKind::Underling},        {11, IslandKind::Composer},
    {12, IslandKind::Celestial},          {19, IslandKind::MagicalSanctum},   {20, IslandKind::Battle},
    {21, IslandKind::Seasonal},           {amberIslandId, IslandKind::Amber}, {23, IslandKind::Mythical},
    {24, IslandKind::Ethereal},           {25, IslandKind::MagicalNexus},
};

// The island of each theme, whose ids count from 1.
constexpr IslandId themedIslands[] = {1, 2, 5, 4, 3, 1, 2, 3, 4, 5, 6, 13, 17, 19, 16, 22, 14, 7, 18, 15};
// Themes 1 to 5 come before it and have no season. From the sixth entry of the table on, islands
// come up again with seasonal themes.
constexpr ThemeId firstSeasonalTheme = 6;

// The genes also name the artwork, so species with the same genes share their pictures.
struct Species {
    std::string_view name;
    std::string_view genes;
    Rarity rarity = Rarity::Common;
};

// Their type ids count from 1, and their entity ids from 101.
constexpr Species allSpecies[] = {
    {"Puffling", "A"},
    {"Mossback", "B"},
    {"Pebblit", "C"},
    {"Drizzle", "D"},
    {"Fernwing", "AB"},
    {"Mudlark", "CD"},
    {"Thornbill", "ABC"},
    {"Old Grumbler", "ABCD"},
    {"Rare Mossback", "B", Rarity::Rare},
    {"Epic Mossback", "B", Rarity::Epic},
};

void addIslands(World& world)
{
    // Assigns a whole island, which resets whatever the entry held. The mirror flags and the kinds
    // are therefore set only after it has run.
    const auto add = [&](IslandId id) {
        const std::string number = std::to_string(id);
        world.islands[id] = {.id = id,
                             .nameKey = "ISLAND_" + number,
                             .descriptionKey = "ISLAND_DESCRIPTION_" + number,
                             .iconSheet = "island_icons.xml",
                             .iconSprite = "island" + number};
    };
    for (IslandId id = 1; id <= lastIsland; ++id)
        add(id);
    for (const IslandId id : mirroredIslands) {
        // The twin's keys and sprite are made from its own shifted id, not from that of the island
        // it mirrors.
        add(id + mirrorIslandOffset);
        world.islands[id + mirrorIslandOffset].mirror = true;
    }
    for (const auto& [id, kind] : specialIslands)
        world.islands[id].kind = kind;
    // Islands 7 and 24 are both of the Ethereal kind; this flag tells them apart.
    world.islands[24].etherealAtelier = true;
}

void addThemes(World& world)
{
    ThemeId id = 0;
    for (const IslandId island : themedIslands) {
        // Raised before use, so the first theme is 1 and the place in the table decides the id:
        // theme 3 belongs to island 5.
        ++id;
        const std::string number = std::to_string(id);
        // Theme 5 gets empty season and month keys, theme 6 gets "SEASON_6" and "MONTH_6".
        const bool seasonal = id >= firstSeasonalTheme;
        world.themes[id] = {.id = id,
                            .island = island,
                            .seasonal = seasonal,
                            .nameKey = "THEME_" + number,
                            .modifiersText = "Monsters earn 10% more.",
                            .iconSheet = "theme_icons.xml",
                            .iconSprite = "theme" + number,
                            .descriptionKey = "THEME_DESCRIPTION_" + number,
                            .seasonKey = seasonal ? "SEASON_" + number : "",
                            .monthKey = seasonal ? "MONTH_" + number : ""};
    }
}

void addSpecies(World& world)
{
    int number = 0;
    for (const Species& species : allSpecies) {
        // The count goes up here and the next line relies on the new value, so these two must keep
        // their order. Mudlark, the sixth species, gets type 6 and entity 106.
        const MonsterTypeId type{++number};
        const EntityId entity{100 + number};
        // Made into strings because a string_view cannot be joined to a literal with +.
        const std::string name(species.name);
        const std::string genes(species.genes);
        world.entities[entity] = {
            .id = entity,
            .kind = EntityKind::Monster,
            .nameKey = name,
            .descriptionKey = name + " likes company, and hums when it thinks that nobody listens.",
            .animationFile = "monster_" + genes + ".bin",
            .animationName = "Idle",
        };
        // Page 1 lists the species in table order; collectorWorld copies this page for a second
        // island.
        world.bookPages[1].push_back(type);
        world.monsterTypes[type] = {.id = type,
                                    .entity = entity,
                                    .genes = genes,
                                    .rarity = species.rarity,
                                    .sporeImage = "spore_" + genes,
                                    .portraitImage = "portrait_" + genes,
                                    .menuAnimationName = "Menu",
                                    .classKey = "Natural"};
    }
}

} // namespace

// The starting point of the other worlds, which then change what they need. They rely on its ids
// and on the names of its monsters and structures, so renaming or renumbering here reaches far.
World homeWorld()
{
    World world;
    addIslands(world);
    addThemes(world);
    addSpecies(world);

    world.player = {.displayName = "Robin", .level = 12};
    world.unlockLevels.map = 4;
    world.balances = {{Currency::Coins, 125'000}, {Currency::Diamonds, 80}, {Currency::Food, 4'200},
                      {Currency::Ethereal, 300},  {Currency::Relics, 12},   {Currency::Keys, 5},
                      {Currency::Starpower, 900}, {Currency::Medals, 450}};
    world.collectAll.unlocked = true;
    world.islands[1].owned = true;
    world.islands[2].owned = true;

    // The names are how later code finds these objects again: likesWorld asks for "mossback" and
    // addQuests for "bakery".
    world.addMonster("mossback", MonsterTypeId{2}, "MONSTER").level = 5;
    world.addMonster("drizzle", MonsterTypeId{4}, "MONSTER").level = 4;
    world.addStructure("bakery", EntityKind::Bakery, "BAKERY_IDLE");
    world.addStructure("breeding_busy", EntityKind::Breeding, "BREEDING_OCCUPIED");
    // The structure is looked up by the name given just above, then made busy with 45 minutes, or
    // 2,700 seconds, to go.
    world.object("breeding_busy").process = Process::Breeding;
    world.object("breeding_busy").secondsLeft = 45 * 60;
    addStoreShelf(world);
    return world;
}

// Takes the home player back to an early stage: level 3 instead of 12 and without the second
// island. Balances and monsters stay as they were.
World newcomerWorld()
{
    World world = homeWorld();
    world.player.level = 3;
    world.islands[2].owned = false;
    // Replaces the whole setting, so unlocked has to be repeated or it would fall back to its
    // default.
    world.collectAll = {.unlocked = true, .showBounce = true, .bounceCount = 1};
    return world;
}

} // namespace standin
