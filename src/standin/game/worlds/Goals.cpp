// The goals' world: quests of every kind on the home island, some bringing help, the tribe's quests, and a memory game
// of two levels.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// The two handlers work as a pair: canHelp tells whether the player has a structure of this
// entity, and getHelp selects it. Each keeps its own copy of the id, so they remain valid after
// this function has returned.
QuestHandlers helpWithStructure(EntityId entity)
{
    return {.canHelp = [entity](QuestHandlers&, const QuestHelpContext& context) -> std::optional<bool> {
                return context.goals.hasStructureByEntity(entity);
            },
            .getHelp = [entity](QuestHandlers&,
                                const QuestHelpContext& context) { context.goals.selectStructureByEntity(entity); }};
}

// The same pair for any obstacle. It asks by structure type, so there is no id to capture.
QuestHandlers helpWithObstacles()
{
    return {.canHelp = [](QuestHandlers&, const QuestHelpContext& context) -> std::optional<bool> {
                return context.goals.hasStructure(StructureType::Obstacle);
            },
            .getHelp = [](QuestHandlers&, const QuestHelpContext& context) { context.goals.selectObstacle(); }};
}

// Files a quest in two places: its id in the list, where the order of the calls is the order of
// the quests, and its data under that id. A repeated id would be listed twice but keep only the
// later data.
void addQuest(World& world, QuestData data)
{
    // Copied out first, because the data is moved away below.
    const QuestId id = data.quest.id;
    world.questLists[2].push_back(id);
    world.quests[id] = std::move(data);
}

void addQuests(World& world)
{
    // The bakery of homeWorld. Its entity serves both the text and the help of the baking quest.
    const EntityId bakery = world.structure("bakery").entity;
    // A finished quest, 3 markers of 3. The property key matches the placeholder in the
    // description without its braces, so the text becomes "Feed your monsters 3 times".
    addQuest(world, {.quest = {.id = QuestId{101},
                               .dataId = "Q_FEED",
                               .name = "QUEST_FEED",
                               .description = "Feed your monsters {0:num} times",
                               .image = "quest_feed",
                               .sheet = "quests",
                               .complete = true,
                               .completion = 1,
                               .markersDone = 3,
                               .markersTotal = 3,
                               .rewards = {.coins = 500, .diamonds = 2, .relics = 1}},
                     .properties = {{"0:num", 3}}});
    // Also finished, but without marker counts, and its reward is an entity instead of an amount.
    addQuest(world, {.quest = {.id = QuestId{102},
                               .dataId = "Q_DECOR",
                               .name = "QUEST_DECOR",
                               .description = "Reach level {0:num} and claim a statue",
                               .image = "quest_decor",
                               .sheet = "quests",
                               .complete = true,
                               .completion = 1,
                               .rewards = {.entity = 1}},
                     .properties = {{"0:num", 12}}});
    // Completion is written out by hand and has to agree with the markers: 2 of 5 is 0.4. The
    // second property holds the bakery's raw entity number, the same entity that the help selects,
    // so text and help point at one building.
    addQuest(world, {.quest = {.id = QuestId{103},
                               .dataId = "Q_BAKE",
                               .name = "QUEST_BAKE",
                               .description = "Bake food {0:num} times in your {1:object}",
                               .image = "quest_bake",
                               .sheet = "quests",
                               .completion = 0.4,
                               .markersDone = 2,
                               .markersTotal = 5,
                               .rewards = {.coins = 1'200, .xp = 30}},
                     .properties = {{"0:num", 5}, {"1:object", raw(bakery)}},
                     .handlers = helpWithStructure(bakery)});
    // Half done, 1 of 2, with help that looks for any obstacle instead of one given entity.
    addQuest(world, {.quest = {.id = QuestId{104},
                               .dataId = "Q_CLEAR",
                               .name = "QUEST_CLEAR",
                               .description = "Clear {0:num} obstacles",
                               .image = "quest_clear",
                               .sheet = "quests",
                               .completion = 0.5,
                               .markersDone = 1,
                               .markersTotal = 2,
                               .rewards = {.diamonds = 1}},
                     .properties = {{"0:num", 2}},
                     .handlers = helpWithObstacles()});
    // Here the markers and the number in the text differ: 1 of 10 markers gives the 0.1, while the
    // text is filled from 10,000.
    addQuest(world, {.quest = {.id = QuestId{105},
                               .dataId = "Q_WEEKLY",
                               .name = "QUEST_WEEKLY",
                               .description = "Collect {0:num} coins this week",
                               .image = "quest_coins",
                               .sheet = "quests",
                               .tags = {"WEEKLY_GROUP"},
                               .isNew = true,
                               .completion = 0.1,
                               .markersDone = 1,
                               .markersTotal = 10,
                               .rewards = {.food = 300}},
                     .properties = {{"0:num", 10'000}}});
    // Its description has no placeholder, so it needs no properties. It brings two gene images and
    // no quest image, and is the one quest here that sets a priority.
    addQuest(world, {.quest = {.id = QuestId{106},
                               .dataId = "Q_BREED",
                               .name = "QUEST_BREED",
                               .description = "Breed a new monster",
                               .sheet = "quests",
                               .isNew = true,
                               .completion = 0,
                               .priority = 2,
                               .markersTotal = 1,
                               .rewards = {.keys = 2},
                               .geneImages = {"gene_plant", "gene_cold"}}});
    // The level stands outside the inner braces, so it belongs to the quest's data and not to the
    // quest itself. The home player is at level 12, far below 30.
    addQuest(world, {.quest = {.id = QuestId{107},
                               .dataId = "Q_LATE",
                               .name = "QUEST_LATE",
                               .description = "Reach level 30",
                               .sheet = "quests"},
                     .level = 30});

    // These do not pass through addQuest: they are a list of their own, assigned whole, and their
    // ids do not appear among the player's quests.
    world.tribalQuests = {{.id = QuestId{201},
                           .description = "TRIBE_FEED",
                           .image = "quest_feed",
                           .sheet = "quests",
                           .complete = true,
                           .rewards = {.coins = 2'000, .diamonds = 3}},
                          {.id = QuestId{202},
                           .description = "TRIBE_LIKES",
                           .image = "quest_like",
                           .sheet = "quests",
                           .rewards = {.xp = 100, .food = 500}},
                          {.id = QuestId{203},
                           .description = "TRIBE_LEVEL",
                           .image = "quest_level",
                           .sheet = "quests",
                           .rewards = {.shards = 5, .entity = 1}}};
    // Two hours and five minutes, 7,500 seconds.
    world.tribalSecondsLeft = 2 * 3600 + 5 * 60;
}

void addMemoryGame(World& world)
{
    // The first level is finished completely before the second is copied from it.
    MemoryGameLevel first{.cardScale = 1, .prizeSprite = "coin"};
    // Two rows of three, 110 apart both ways and centred on 0. Places and images are matched by
    // index.
    const Point places[]{{-110, -55}, {0, -55}, {110, -55}, {-110, 55}, {0, 55}, {110, 55}};
    // Each image must appear exactly twice to make a pair: monster_a at 0 and 5, monster_b at 1
    // and 3, monster_c at 2 and 4.
    const char* images[]{"monster_a", "monster_b", "monster_c", "monster_b", "monster_c", "monster_a"};
    // The bound has to equal the length of both arrays above.
    for (int card = 0; card < 6; ++card)
        first.cards.push_back({.position = places[card], .image = images[card]});
    // The pair of the prize stays and shows its amount.
    first.cards[0].fadesOut = false;
    // Cards 0 and 5 are the monster_a pair. Moving the images means moving these indexes too, or
    // the amount would land on cards that do not match.
    first.cards[0].amount = 250;
    first.cards[5].fadesOut = false;
    first.cards[5].amount = 250;

    // Takes over the cards, the pair that stays and its amount of 250, so the levels differ only
    // in the sprite of the prize.
    MemoryGameLevel second = first;
    second.prizeSprite = "diamond";
    world.memoryGame = {.levels = {first, second}, .mismatchesAllowed = 3};
}

} // namespace

World goalsWorld()
{
    World world = homeWorld();
    addGoals(world);
    return world;
}

// The home player on the tribal island, with an invitation from another tribe waiting.
World tribeWorld()
{
    World world = homeWorld();
    // homeWorld has already made this island and set its kind; only ownership is added. Unlike
    // addBattleIsland, this world leaves the player standing there.
    world.islands[tribalIslandId].owned = true;
    world.currentIsland = tribalIslandId;
    world.defaultContext = "TRIBAL_DEFAULT";
    world.tribe.name = "The Drummers";
    world.tribe.hasNewInvitation = true;
    return world;
}

// The world needs a structure named "bakery", as homeWorld provides. Call it once per world: a
// second call would list every quest id twice, though the quest data, tribal quests and memory
// game would merely be overwritten.
void addGoals(World& world)
{
    addQuests(world);
    addMemoryGame(world);
}

} // namespace standin
