#include "menus/gamedata/Scripts.h"

#include "menus/gamedata/Buff.h"
#include "menus/gamedata/BuffWidget.h"
#include "menus/gamedata/Genes.h"
#include "menus/gamedata/IslandPropData.h"
#include "menus/script/Registry.h"

namespace menus::gamedata {

void registerScripts(Registry& registry)
{
    // In alphabetical order.
    registry.addScript<Buff>("Buff");
    registry.addScript<BuffWidget>("BuffWidget");
    registry.addScript<Genes>("Genes");

    registry.addModule<IslandPropData>();
}

} // namespace menus::gamedata
