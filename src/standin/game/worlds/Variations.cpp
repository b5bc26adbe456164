// What random play and the tests change in any world: the host's optional services, its shaders, the lists and records
// that a screen may find empty or missing, and the answers that refuse the player or keep them waiting.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

void offerOptionalServices(World& world, bool offered)
{
    world.offersFanfareBackgrounds = offered;
    world.offersPlacementCheck = offered;
    world.offersShardExchange = offered;
    world.offersSupportFaq = offered;
    world.offersSupportFaqSections = offered;
    world.offersThemePlacementIds = offered;
    world.offersPlacementNewsFlashes = offered;
}

// Every second one goes, so that some of each kind remain to refer to the missing ones.
template<class Map>
void dropEverySecond(Map& records)
{
    bool drops = false;
    for (auto record = records.begin(); record != records.end();) {
        record = (drops = !drops) ? std::next(record) : records.erase(record);
    }
}

// Every refusal that the host may give of itself, whatever the player has.
void refuse(World& world)
{
    world.refusesPurchases = true;
    world.refusesBoxActivation = true;
    world.crucibleRefuses = true;
    world.refusesMoves = true;
    world.refusesPaintMode = true;
    world.hotelHasBeds = false;
    world.nurseryRoom = false;
    world.collectsFail = true;
    world.refusedWindowSizes = {{1280, 800}, {1366, 768}};
    world.refusedInput = "#\u00e9";
}

void keepWaiting(World& world)
{
    world.battleLoadingSeconds = 3;
    world.refillsUnanswered = true;
    world.mapScene.focusDelay = 2;
}

// Some that most screens use, so that those screens meet one missing program among others that link.
void failSomeShaders(World& world)
{
    world.failingShaders = {"shaders/frag_colorize.glsl", "shaders/frag_outline.glsl", "shaders/frag_pattern.glsl",
                            "shaders/frag_shiny_world.glsl", "shaders/frag_synthesizer.glsl"};
}

void emptyLists(World& world)
{
    world.store.items.clear();
    world.store.inventory.clear();
    world.avatarPortraits.clear();
    world.costumes.clear();
    world.quests.clear();
    world.questLists.clear();
    world.tribalQuests.clear();
    world.campaigns.clear();
    world.battleMonsters.clear();
    world.loadouts.clear();
    world.seasonRewards.clear();
    world.book.clear();
    world.bookPages.clear();
    world.critters.clear();
    world.attunerGenes.clear();
    world.crucibleOffers.clear();
    world.calendarRewards.clear();
    world.songLevels.clear();
    world.nucleusRewards.clear();
    world.hudPromotions.clear();
    world.themes.clear();
    world.storeEntities.clear();
}

void dropRecords(World& world)
{
    dropEverySecond(world.monsterTypes);
    dropEverySecond(world.entities);
    dropEverySecond(world.themes);
    dropEverySecond(world.costumes);
    dropEverySecond(world.titansouls);
    dropEverySecond(world.resourceRates);
}

constexpr WorldVariation variations[] = {
    {"without-optional-services", "the host offers none of its optional services",
     [](World& world) { offerOptionalServices(world, false); }},
    {"with-optional-services", "the host offers all of its optional services",
     [](World& world) { offerOptionalServices(world, true); }},
    {"failing-shaders", "no shader program links", [](World& world) { world.shadersFailToLink = true; }},
    {"some-failing-shaders", "the colourise, outline, pattern, shiny world and synthesizer programs do not link",
     failSomeShaders},
    {"refusing-host",
     "the host refuses purchases, box monsters' waking, crucible evolutions, moves, paint mode, hotel beds, nursery "
     "room, two window sizes, two typed characters and the daily login's collect",
     refuse},
    {"slow-host", "battles take 3 s to load, new versus attempts never come, and map focuses take 2 s", keepWaiting},
    {"empty-lists", "the store, the goals, the book, the campaigns and the other lists are empty", emptyLists},
    {"missing-records", "half the species, entities, themes and costumes have no record", dropRecords},
    {"qa-build", "the client is a tester's build", [](World& world) { world.build.qa = true; }},
    {"admin", "the client is an administrator's", [](World& world) { world.build.admin = true; }},
};

} // namespace

std::span<const WorldVariation> worldVariations()
{
    return variations;
}

void vary(World& world, std::string_view variation)
{
    for (const WorldVariation& known : variations) {
        if (known.name == variation)
            return known.apply(world);
    }
    throw Failure("unknown variation " + inQuotes(variation));
}

} // namespace standin
