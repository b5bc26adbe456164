// Worlds for the info panels.

#include "standin/game/SampleWorlds.h"

namespace standin {

// Changes the mossback that homeWorld made instead of adding one, so there is still a single
// monster of that name.
World soulLinkedWorld()
{
    World world = homeWorld();
    UserMonster& mossback = world.monster("mossback");
    mossback.name = "XXX the Mossy";
    mossback.soulLinked = true;
    mossback.timesFed = 1;
    mossback.happiness = 70;
    mossback.nextFeedingFood = 300;
    // The description hangs on the entity, reached through the monster's type, so it is shared by
    // every monster of type 2. The rare and epic mossbacks have entities of their own and keep
    // theirs.
    world.entities[world.monsterTypes[mossback.type].entity].descriptionKey =
        "XXX likes company, and hums when it thinks that nobody listens. It sleeps in moss, and wakes up when the sun "
        "reaches its back. Its song is low and slow, and the other monsters of the island keep time to it. "
        "When XXX is happy it grows small white flowers along its spine, and the bees of the island come to visit. "
        "In winter it rolls into a ball, and the snow makes a small round hill of it until the spring.";
    return world;
}

// The mossback likes a drizzle, which the market sells; a fountain, which unlocks at level 15; and the bakery, which
// no market offers.
World likesWorld()
{
    World world = homeWorld();
    const MonsterTypeId drizzle{4};
    Entity& sold = world.entities[world.monsterTypes[drizzle].entity];
    // The species table leaves this unset, so the drizzle has to be put on the market by hand.
    sold.viewableInMarket = true;

    const EntityId fountain{6001};
    // Level 15 is above the home player's 12. collectorWorld uses the same id for its lantern, so
    // the two could not share one world.
    world.entities[fountain] = {.id = fountain,
                                .kind = EntityKind::Decoration,
                                .nameKey = "Fountain",
                                .descriptionKey = "It splashes.",
                                .animationFile = "fountain.bin",
                                .animationName = "Idle",
                                .unlockLevel = 15,
                                .viewableInMarket = true};
    const EntityId bakery = world.structure("bakery").entity;
    // Likes belong to the type, not to the single monster, and are given as entity ids; the
    // drizzle's is 104, not its type id 4.
    world.monsterTypes[world.monster("mossback").type].likes = {sold.id, fountain, bakery};
    return world;
}

} // namespace standin
