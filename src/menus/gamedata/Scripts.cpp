/*
 * Enters this folder's element scripts and modules in the registry.
 */
#include "menus/gamedata/Scripts.h"

#include "menus/gamedata/Buff.h"
#include "menus/gamedata/BuffWidget.h"
#include "menus/gamedata/DCLReward.h"
#include "menus/gamedata/Genes.h"
#include "menus/gamedata/IslandAwakening.h"
#include "menus/gamedata/IslandPropData.h"
#include "menus/gamedata/RewardListUI.h"
#include "menus/script/Registry.h"
#include "menus/script/Runtime.h"

namespace menus::gamedata {

void registerScripts(Registry& registry)
{
    // In alphabetical order.
    registry.addScript<Buff>("Buff");
    registry.addScript<BuffWidget>("BuffWidget");
    registry.addScript<DCLReward>("DCLReward");
    registry.addScript<Genes>("Genes");
    registry.addScript<RewardListUI>("RewardListUI");

    registry.addModule<IslandAwakening>();
    // Gives the module a second entry, under its global name. The loader goes through the
    // runtime's load of the same class instead of constructing an object itself.
    registry.addModule(IslandAwakening::globalName, [](Runtime& runtime) { return runtime.load<IslandAwakening>(); });
    registry.addModule<IslandPropData>();
}

} // namespace menus::gamedata
