// A world for the book of monsters.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// The home world's species, by type id: where each stands in the collage, and how the player stands to it.
struct Shelf {
    // A type id from 1 to 10, in the order in which homeWorld numbers its species.
    int id;
    BookPosition position;
    // Entries that leave this out below count as not yet collected.
    bool collected = false;
};

// Species stand half a column or one and a half from the middle: x is -330, -110, 110 or 330. The
// rows lie at -90 and 90, with types 9 and 10 between them at 0.
constexpr double column = 220;
constexpr double row = 90;

constexpr Shelf shelves[] = {
    {1, {-1.5 * column, -row, 1}, true},   {2, {-0.5 * column, -row, 2}, true}, {3, {0.5 * column, -row, 1}},
    {4, {1.5 * column, -row, 2, 1}, true}, {5, {-1.5 * column, row, 3}, true},  {6, {-0.5 * column, row, 1}},
    {7, {0.5 * column, row, 2}},           {8, {1.5 * column, row, 1, 1}},      {9, {-0.5 * column, 0, 1}},
    {10, {0.5 * column, 0, 1}, true},
};

// Names for the species that get special treatment below. The numbers follow the order of the home
// world's species table and must move with it.
constexpr MonsterTypeId pebblit{3};
constexpr MonsterTypeId mudlark{6};
constexpr MonsterTypeId thornbill{7};
constexpr MonsterTypeId grumbler{8};
constexpr MonsterTypeId rareMossback{9};

} // namespace

World collectorWorld()
{
    World world = homeWorld();
    world.pagedBooks = {IslandKind::Ordinary};
    world.islands[21].owned = true;
    // A copy of page 1, which holds the ten home species. Later changes to one page do not show in
    // the other.
    world.bookPages[21] = world.bookPages[1];

    for (const Shelf& shelf : shelves) {
        const MonsterTypeId id{shelf.id};
        // Replaces the whole entry, so the exceptions below must come after the loop or they would
        // be lost. Equal prices before and after mean that nothing is reduced.
        world.book[id] = {.position = shelf.position,
                          .collected = shelf.collected,
                          .prices = {.diamonds = 25},
                          .pricesBeforeSale = BookPrices{.diamonds = 25}};
    }
    // Only the relics are reduced, from 15 to 10; the diamonds stay at 40 in both.
    world.book[pebblit].prices = {.relics = 10, .diamonds = 40};
    world.book[pebblit].pricesBeforeSale = BookPrices{.relics = 15, .diamonds = 40};
    // The level belongs to the entity, not to the book entry. The home player is at level 12,
    // three short of it.
    world.entities[world.monsterTypes[mudlark].entity].unlockLevel = 15;
    world.book[thornbill].limited = true;
    world.book[thornbill].secondsAvailable = 4;
    world.book[grumbler].available = false;
    world.book[rareMossback].available = false;
    // Unlike the grumbler, which is simply unavailable, this one can still be had in its second
    // form.
    world.book[rareMossback].availableInSecondForm = true;
    world.book[rareMossback].prices = {.starpower = 300};
    world.book[rareMossback].pricesBeforeSale = BookPrices{.starpower = 300};
    world.bookCostumes = {{Rarity::Common, {2, 6}}, {Rarity::Rare, {0, 2}}, {Rarity::Epic, {1, 1}}};

    // What the next level brings, and the portraits that the player's avatar may show.
    const EntityId lantern{6001};
    // Registered before the level unlocks name it. Its id lies well clear of the species'
    // entities, 101 to 110.
    world.entities[lantern] = {.id = lantern,
                               .kind = EntityKind::Decoration,
                               .nameKey = "Lantern",
                               .animationFile = "lantern.bin",
                               .animationName = "Idle"};
    world.levelUnlocks = {.islands = {3},
                          .monsters = {pebblit},
                          .structures = {world.structure("bakery").entity},
                          .decorations = {lantern}};
    // Both ends are included, which makes thirty portraits.
    for (int portrait = 301; portrait <= 330; ++portrait)
        world.avatarPortraits.push_back(portrait);
    return world;
}

} // namespace standin
