/*
 * Offers the sample worlds by name. A fixed table pairs each name and description with the
 * function that builds the world; sampleWorlds() exposes the table for listing, and makeWorld()
 * looks a name up in it and calls the function. Nothing is built until a world is asked for.
 */
#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// A new world needs a row here and a declaration of its function in the header; the array takes
// its length from the rows. The order of the rows is the order in which a caller of sampleWorlds()
// sees them. Names must be unique, as the search stops at the first match.
constexpr SampleWorld worlds[] = {
    {"home", "a level-12 player on the first island", homeWorld},
    {"newcomer", "a level-3 player with one island", newcomerWorld},
    {"battle", "the home player on the battle island", battleWorld},
    {"soul-linked", "the home world, with its mossback soul-linked and named by the player", soulLinkedWorld},
    {"likes",
     "the home world, whose mossback likes a monster on sale, a fountain above the player's level and the bakery",
     likesWorld},
    {"underlings", "box monsters asleep and awake on the underling island", underlingWorld},
    {"synthesizer", "critters to attune and to synthesize monsters with", synthesizerWorld},
    {"activities", "the home player with a calendar day due, a promotion and an awakener", activitiesWorld},
    {"calendar", "the activities, with a catch-up day left and no diamonds", calendarWorld},
    {"gold-shopper", "the home player on the gold island, whose store sells no monsters", goldShopperWorld},
    {"structures", "every kind of structure on the first island", structuresWorld},
    {"collector", "the home player's book of monsters, paged on the first island and single on the seasonal one",
     collectorWorld},
    {"goals", "the home player with quests to help with and to collect, the tribe's quests and a memory game",
     goalsWorld},
    {"wardrobe", "the home player with costumes for the mossback and path tiles to paint with", wardrobeWorld},
    {"map", "the home world with islands to buy, one on sale, counts and stickers", mapWorld},
    {"box-eggs", "the home world with a box monster that holds three of the five eggs it needs", boxEggsWorld},
    {"evolving-boxes",
     "box monsters that evolve: an epic one on the gold island, and evolutions locked and open on the "
     "underling and celestial islands",
     evolvingBoxesWorld},
    {"titansoul", "the home world with a titansoul, one soul link made and more to make", titansoulWorld},
    {"carousel", "the map's world on the older map, newly arrived on the first island", carouselWorld},
    {"tour", "the activities' player, with an idle breeding structure, quests and the battle island as well",
     tourWorld},
    {"store-extras",
     "the activities' player in a store with a pack on sale, a premium pack, a buy-back, remixes and a locked awakener",
     storeExtrasWorld},
    {"tribe", "the home player on the tribal island, with an invitation from another tribe", tribeWorld},
};

} // namespace

std::span<const SampleWorld> sampleWorlds()
{
    // The span refers to the table itself, which lasts as long as the program, so callers may keep
    // it.
    return worlds;
}

World makeWorld(std::string_view name)
{
    for (const SampleWorld& world : worlds) {
        // The whole name has to match, case included: "map" calls mapWorld, while "Map" runs
        // through all rows and ends in the exception. Each call builds a new World and returns it
        // by value, so changes to one do not show in the next.
        if (world.name == name)
            return world.make();
    }
    // There is no default world to fall back on, so a mistyped name stops the caller and is quoted
    // in the message.
    throw Failure("unknown world " + inQuotes(name));
}

} // namespace standin
