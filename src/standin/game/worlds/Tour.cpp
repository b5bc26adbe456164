// The player whom the tour takes through every screen: the activities' calendar, promotion and awakener, an idle
// breeding structure, quests to help with, and the battle island with its campaigns and season.

#include "standin/game/SampleWorlds.h"

namespace standin {

World tourWorld()
{
    World world = activitiesWorld();
    world.addStructure("breeding", EntityKind::Breeding, "BREEDING_IDLE");
    addGoals(world);
    addBattleIsland(world);
    return world;
}

} // namespace standin
