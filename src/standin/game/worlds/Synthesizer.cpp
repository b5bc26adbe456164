// A player with critters beside an attuner and a synthesizer, and monsters of three and four genes to synthesize from.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// The genes are letters, and the file and image names are made from them, so two species with the
// same genes would share their art.
struct Species {
    int type = 0; // also its entity's id less 100
    std::string_view name;
    std::string_view genes;
};

// After those of the home world.
constexpr Species moreSpecies[] = {
    {11, "Bramblehorn", "ABD"}, {12, "Quillback", "ABCE"}, {13, "Starwhistle", "ABCDE"},
    {14, "Dunewalker", "CDE"},  {15, "Galeback", "ABDE"},  {16, "Stormjaw", "BDE"},
};

// Gives each species the two records it needs, an entity and a monster type that points to it:
// type 11 gets entity 111, "monster_ABD.bin", "spore_ABD" and "portrait_ABD". A record already
// under one of these ids is replaced.
void addSpecies(World& world)
{
    for (const Species& species : moreSpecies) {
        const MonsterTypeId type{species.type};
        const EntityId entity{100 + species.type};
        // Strings rather than views, because the names below are joined with +, which does not
        // take a string_view beside a literal.
        const std::string name(species.name);
        const std::string genes(species.genes);
        world.entities[entity] = {.id = entity,
                                  .kind = EntityKind::Monster,
                                  .nameKey = name,
                                  .descriptionKey = name + " hums in the key of its genes.",
                                  .animationFile = "monster_" + genes + ".bin",
                                  .animationName = "Idle"};
        world.monsterTypes[type] = {.id = type,
                                    .entity = entity,
                                    .genes = genes,
                                    .sporeImage = "spore_" + genes,
                                    .portraitImage = "portrait_" + genes,
                                    .menuAnimationName = "Menu"};
    }
}

} // namespace

World synthesizerWorld()
{
    World world = homeWorld();
    // Must precede the monsters added below, three of which are of the new types 11, 14 and 16.
    addSpecies(world);
    world.balances[Currency::Ethereal] = 100;

    // The E critters are listed with a count of zero, which differs from having no entry at all.
    world.critters = {{"", 3}, {"A", 4}, {"B", 2}, {"C", 3}, {"D", 2}, {"E", 0}};
    world.attunerGenes = {{.geneLetter = "A", .islandId = 2, .instability = 1.5},
                          {.geneLetter = "B", .islandId = 3, .instability = 2},
                          {.geneLetter = "C", .islandId = 4, .instability = 1.2},
                          {.geneLetter = "D", .islandId = 5, .instability = 2.5},
                          {.geneLetter = "E", .islandId = 6, .instability = 3}};
    // Island 2 is the one that the list above gives to gene A.
    world.attunedIsland = 2;
    world.maxInstability = 12;
    // Genes were spent on "ABC", but no monster is named as the outcome.
    world.lastSynthesis = {.monster = UserMonsterId::None, .genes = "ABC"};

    world.addStructure("attuner", EntityKind::Attuner, "ATTUNER");
    world.addStructure("synthesizer", EntityKind::Synthesizer, "SYNTHESIZER");
    // Types 7 and 8 are the home world's own. Types 12, 13 and 15 have records from addSpecies()
    // but no monster here, so they are known species that these additions do not place on the
    // island.
    world.addMonster("thornbill", MonsterTypeId{7}, "MONSTER");
    world.addMonster("bramblehorn", MonsterTypeId{11}, "MONSTER");
    world.addMonster("dunewalker", MonsterTypeId{14}, "MONSTER");
    world.addMonster("stormjaw", MonsterTypeId{16}, "MONSTER");
    world.addMonster("grumbler", MonsterTypeId{8}, "MONSTER");
    return world;
}

} // namespace standin
