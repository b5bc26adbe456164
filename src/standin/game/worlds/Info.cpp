// Worlds for the info panels.

#include "standin/game/SampleWorlds.h"

namespace standin {

World soulLinkedWorld()
{
    World world = homeWorld();
    UserMonster& mossback = world.monster("mossback");
    mossback.name = "XXX the Mossy";
    mossback.soulLinked = true;
    mossback.timesFed = 1;
    mossback.happiness = 70;
    mossback.nextFeedingFood = 300;
    world.entities[world.monsterTypes[mossback.type].entity].descriptionKey =
        "XXX likes company, and hums when it thinks that nobody listens. It sleeps in moss, and wakes up when the sun "
        "reaches its back. Its song is low and slow, and the other monsters of the island keep time to it. "
        "When XXX is happy it grows small white flowers along its spine, and the bees of the island come to visit. "
        "In winter it rolls into a ball, and the snow makes a small round hill of it until the spring.";
    return world;
}

} // namespace standin
