// The battle island, with a monster ready to train, its gym and its hotel.

#include "standin/game/SampleWorlds.h"

namespace standin {

World battleWorld()
{
    World world = homeWorld();
    constexpr IslandId battleIsland = 20;
    world.islands[battleIsland].owned = true;
    world.currentIsland = battleIsland;
    world.defaultContext = "BATTLE_DEFAULT";
    world.campaigns = {{"CAMPAIGN_FOREST", 8}, {"CAMPAIGN_PEAKS", 15}};

    UserMonster& fighter = world.addMonster("fighter", MonsterTypeId{3}, "BATTLE_MONSTER");
    fighter.level = 9;
    fighter.maxBattleLevel = 30;
    world.addStructure("gym", EntityKind::BattleGym, "BATTLE_GYM");
    world.addStructure("battle_hotel", EntityKind::Hotel, "BATTLE_HOTEL");
    return world;
}

} // namespace standin
