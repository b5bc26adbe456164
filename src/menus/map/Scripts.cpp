/*
 * Fills the registry with the map's script classes, each under a string that repeats its class
 * name. The string and the C++ type are independent, so renaming a class leaves its registered
 * name as it was, and whatever looks scripts up by name depends on that string.
 */
#include "menus/map/Scripts.h"

#include "menus/map/IslandInfo.h"
#include "menus/map/IslandInfoBuyButton.h"
#include "menus/map/IslandInfoTab.h"
#include "menus/map/MapBase.h"
#include "menus/map/MapButton.h"
#include "menus/map/MapIslandList.h"
#include "menus/map/MapIslandListEntry.h"
#include "menus/map/MapLoad.h"
#include "menus/script/Registry.h"

namespace menus::map {

void registerScripts(Registry& registry)
{
    registry.addScript<MapBase>("MapBase");

    registry.addScript<IslandInfo>("IslandInfo");
    registry.addScript<IslandInfoTab>("IslandInfoTab");
    registry.addScript<BuyButtonBase>("BuyButtonBase");
    registry.addScript<EventThemeBuyButtonBase>("EventThemeBuyButtonBase");

    registry.addScript<MapButton>("MapButton");
    registry.addScript<MapIslandList>("MapIslandList");
    registry.addScript<MapIslandListEntry>("MapIslandListEntry");
    registry.addScript<MapLoad>("MapLoad");
}

} // namespace menus::map
