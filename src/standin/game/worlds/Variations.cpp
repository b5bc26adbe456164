// What random play and the tests change in any world: the host's optional services, its shaders, the lists and records
// that a screen may find empty or missing, the answers at the ends of their types, and the answers that refuse the
// player or keep them waiting.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// Sets all the flags to the same value, so either variation gives a definite state whatever the
// world offered before.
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
    // The flag is flipped before it is read, so the first record meets true and stays. Of five
    // records the first, third and fifth remain; a single record survives, and an empty map is
    // left as it is.
    bool drops = false;
    for (auto record = records.begin(); record != records.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase() returns
        // and has no increment of its own.
        record = (drops = !drops) ? std::next(record) : records.erase(record);
    }
}

// Every refusal that the host may give of itself, whatever the player has.
void refuse(World& world)
{
    // Most of these are flags for refusing, but the hotel and the nursery are asked whether they
    // have room, so there false is the refusal.
    world.refusesPurchases = true;
    world.refusesBoxActivation = true;
    world.crucibleRefuses = true;
    world.refusesMoves = true;
    world.refusesPaintMode = true;
    world.hotelHasBeds = false;
    world.nurseryRoom = false;
    world.collectsFail = true;
    world.refusedWindowSizes = {{1280, 800}, {1366, 768}};
    // Two characters, the second outside ASCII, so in UTF-8 it takes more than one byte.
    world.refusedInput = "#\u00e9";
}

// The waits are finite for battles and map focuses, but the refills get no answer at all. The
// durations are repeated in the variation's description, which has to change with them.
void keepWaiting(World& world)
{
    world.battleLoadingSeconds = 3;
    world.refillsUnanswered = true;
    world.mapScene.focusDelay = 2;
}

// Some that most screens use, so that those screens meet one missing program among others that link.
void failSomeShaders(World& world)
{
    // Assigning replaces any list the world had. This is separate from the flag of the
    // "failing-shaders" variation, which concerns all programs.
    world.failingShaders = {"shaders/frag_colorize.glsl", "shaders/frag_outline.glsl", "shaders/frag_pattern.glsl",
                            "shaders/frag_shiny_world.glsl", "shaders/frag_synthesizer.glsl"};
}

// Empties the lists but not what refers to them: the store's locked counts, its offers and the
// selected campaign keep their values, so a screen may be told of two locked monsters on a shelf
// that has none.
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

// Each map is thinned on its own, so a kept species may have lost its entity and the other way
// round. The monsters and shelf items stay, and some now refer to records that are gone. A second
// run thins the rest again: eight records become four, then two.
void dropRecords(World& world)
{
    dropEverySecond(world.monsterTypes);
    dropEverySecond(world.entities);
    dropEverySecond(world.themes);
    dropEverySecond(world.costumes);
    dropEverySecond(world.titansouls);
    dropEverySecond(world.resourceRates);
}

// 0 and -1 by turns, so that a world holds both ends of a count or an id.
class Edges {
public:
    // Flips first, so a fresh object answers 0, then -1, then 0 again. An element that takes an
    // even number of answers gets the same values as the one before it; with an odd number, the
    // values swap from element to element.
    int next() { return (zero_ = !zero_) ? 0 : -1; }

private:
    bool zero_ = false;
};

// Takes the edges by reference, as do the three functions after it, so the turns run on from one
// to the next. A call added or removed here swaps the values of whatever follows.
void battleEdges(World& world, Edges& edge)
{
    for (Campaign& campaign : world.campaigns) {
        // Below -1 too: a count that a host computes may come out lower than "none".
        campaign.seasonTiers = edge.next() - (campaign.versus ? 1 : 0);
        // For the first campaign this is -1, since the season tiers took the 0. A versus
        // campaign's tiers come to -1 or -2 instead of 0 or -1.
        campaign.maxTrainingLevel = edge.next();
        campaign.reward.reset();
        for (CampaignBattle& battle : campaign.battles)
            battle.team_size = edge.next();
        // Four answers a tier, so the tiers of one campaign all read alike: if stars is 0,
        // champions is -1, team size 0 and beds -1.
        for (VersusTier& tier : campaign.tiers) {
            tier.stars = edge.next();
            tier.champions = edge.next();
            tier.maxTeamSize = edge.next();
            tier.maxBeds = edge.next();
            tier.reward.reset();
        }
    }
    world.versusPlayer.reset();
    world.totalVersusAttempts = 0;
    world.selectedCampaign = -1;
    world.maxTrainingLevel = 0;
    world.gym = {.monsters = -1, .capacity = 0, .capacities = {0, -1}};
    // The binding is a reference, so this writes into the map; the keys stay as they were.
    for (auto& [campaign, progress] : world.campaignProgress)
        progress = edge.next();
}

void playerEdges(World& world, Edges& edge)
{
    world.player.displayName.clear();
    world.player.level = 0;
    world.player.battleLevel = -1;
    world.unlockLevels = {.map = -1, .keyGifting = 0, .torches = -1};
    world.monsterRules.maxLevel = 0;
    world.monsterRules.nexusLevel = -1;
    world.monsterRules.maxRareUnderlingsOfType = 0;
    // Rates are fixed at 0 and not drawn from the edges, so a screen that divides by one meets the
    // zero in every run. Fixed values also use up no turn.
    world.costumeRates = {.buyNowMultiplier = 0, .medalsPerDiamond = 0, .coinsPerMedal = 0, .shardsPerMedal = 0};
    // Four answers a monster, so all monsters get the same set, with level and happiness equal and
    // opposed to times fed and soul links.
    for (auto& [id, monster] : world.monsters) {
        monster.name.clear();
        monster.level = edge.next();
        monster.timesFed = edge.next();
        monster.happiness = edge.next();
        monster.soulLinkCount = edge.next();
    }
    for (auto& [category, items] : world.store.items) {
        // Three answers an item, so neighbours differ: one item has 0, -1, 0 and the next -1, 0,
        // -1.
        for (ShelfItem& item : items) {
            item.item.requiredLevel = edge.next();
            item.maxAmount = edge.next();
            item.currentAmount = edge.next();
        }
    }
    for (auto& [id, costume] : world.costumes) {
        costume.nameKey.clear();
        costume.unlockLevel = edge.next();
    }
    for (auto& [id, soul] : world.titansouls) {
        soul.power = edge.next();
        soul.level = edge.next();
        soul.completion = 0;
    }
    for (SongLevel& song : world.songLevels) {
        song.level = edge.next();
        song.power = 0;
        song.minLinks = edge.next();
    }
}

void islandEdges(World& world, Edges& edge)
{
    // The names are emptied but the islands stay, along with who owns them and which one is
    // current.
    for (auto& [id, island] : world.islands) {
        island.nameKey.clear();
        island.descriptionKey.clear();
        island.warehouseCapacity = edge.next();
        island.hotelBeds = edge.next();
        island.hotelMonsters = edge.next();
        island.monstersStanding = edge.next();
    }
    for (auto& [id, entry] : world.book)
        entry.position = {};
    world.freeBeds = -1;
    world.availableBakeries = 0;
    world.hudPromotionId = -1;
    for (auto& [id, promotion] : world.hudPromotions)
        promotion.maxActivations = edge.next();
    world.mapScene.focusDelay = 0;
}

// Works on the lists as it finds them: in a world with no quests or crucible offers their loops do
// nothing, and only the single values change.
void structureEdges(World& world, Edges& edge)
{
    world.maxInstability = 0;
    world.synthesisChanceVariable = 0;
    for (auto& [genes, percent] : world.synthesisBasePercent)
        percent = 0;
    for (auto& [genes, required] : world.crittersRequired)
        required = edge.next();
    world.crucible.heatLevels = 0;
    world.crucible.heat = -1;
    world.crucible.minimumEvolveLevel = -1;
    world.crucibleFlagArt.height = 0;
    for (CrucibleOffer& offer : world.crucibleOffers) {
        offer.guaranteedFrom = edge.next();
        // A range whose maximum is below its minimum, so no heat lies within it.
        offer.heat = {.minimum = 0, .maximum = -1};
        offer.keysPerHeat = 0;
    }
    world.nucleusMaxSets = -1;
    for (auto& [genes, size] : world.nucleusSetSizes)
        size = edge.next();
    for (auto& [kind, count] : world.nucleusCounts)
        count = edge.next();
    world.catchUpMaxDays = -1;
    world.dailyLogin.rewardIndex = -1;
    world.dailyLogin.catchUpDaysUsed = -1;
    world.dailyLogin.catchUpDays = -1;
    world.maxMainQuests = 0;
    for (auto& [id, quest] : world.quests) {
        quest.quest.markersTotal = edge.next();
        quest.quest.priority = edge.next();
        // The quest itself stays, with its optional handlers absent.
        quest.handlers.reset();
    }
    world.memoryGame.level = 0;
    world.memoryGame.mismatchesAllowed = 0;
    for (MemoryGameLevel& level : world.memoryGame.levels)
        level.cardScale = 0;
}

// Counts, ids, levels and indices at 0 and -1, the divisors at 0, the texts empty and the optional records absent.
void answerAtTheEdges(World& world)
{
    // One object for all four calls. Their order decides who gets 0 and who gets -1, but it is the
    // same on each run, so a given world comes out the same.
    Edges edge;
    battleEdges(world, edge);
    playerEdges(world, edge);
    islandEdges(world, edge);
    structureEdges(world, edge);
}

// The name is the key that vary() looks for and has to be unique, as the first match wins. The
// lambdas capture nothing, which lets the table be constexpr. The descriptions repeat details of
// the functions, such as the shaders and the seconds, and nothing keeps the two in step but the
// editor.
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
    {"edge-answers",
     "counts, ids, levels and indices are 0 or -1, the divisors 0, the texts empty and the optional records absent",
     answerAtTheEdges},
    {"qa-build", "the client is a tester's build", [](World& world) { world.build.qa = true; }},
    {"admin", "the client is an administrator's", [](World& world) { world.build.admin = true; }},
};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const WorldVariation> worldVariations()
{
    return variations;
}

// Changes the world in place, so variations can be stacked and their order counts: after
// "empty-lists", "edge-answers" finds no campaigns to alter. The name has to match exactly.
void vary(World& world, std::string_view variation)
{
    for (const WorldVariation& known : variations) {
        if (known.name == variation)
            return known.apply(world);
    }
    // Reached only when no name matched, with the world still unchanged.
    throw Failure("unknown variation " + inQuotes(variation));
}

} // namespace standin
