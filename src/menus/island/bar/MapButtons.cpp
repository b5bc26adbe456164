// The bar's buttons on the world map screen. The map's menu does the work, through its stored handlers.

#include "menus/host/Screens.h"
#include "menus/host/Visits.h"
#include "menus/host/WorldMap.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// Empty while the map is not up, and then every request to it does nothing.
Element mapMenu(const ContextBar& bar)
{
    return {bar.self().runtime(), bar.host().worldMap.menu()};
}

void map_exit_poi(ContextBar& bar)
{
    mapMenu(bar).run("UnselectPointOfInterest");
}

void map_exit_options(ContextBar& bar)
{
    mapMenu(bar).run("HideOptions");
}

// In motion-sick mode the overlay covers the map before its camera moves away from the island.
void map_deselect(ContextBar& bar)
{
    WorldMap& map = bar.host().worldMap;
    const Element menu = mapMenu(bar);
    menu.run("DeselectIsland");
    if (!map.isMotionSickMode()) {
        map.deselectNode();
        return;
    }

    const Element overlay = menu.find("MotionModeOverlay");
    overlay.setHandler("onDoneShow", [overlay, &map] {
        overlay.run("Hide");
        map.deselectNode();
    });
    menu.run("HideIslandInfo");
    overlay.run("Show");
}

// A friend's map that was not opened from the player's own world goes back to the friend's island that was visited.
// Only a visit to a friend's island offers that map, so there is always one to go back to.
void map_exit(ContextBar& bar)
{
    const Host& host = bar.host();
    if (host.worldMap.isFriendMode() && !host.worldMap.wasEnteredFromIslandWorld()) {
        const VisitedIsland* visit = host.visits.current();
        host.visits.visitFriendIsland(visit ? visit->friendIsland : 0);
        return;
    }
    host.screens.showIslandWorld({.goHome = false, .overlay = "load_overlay"});
}

} // namespace

void addMapButtons(HandlerTable& handlers)
{
    handlers.add("map_exit_poi", map_exit_poi);
    handlers.add("map_exit_options", map_exit_options);
    handlers.add("map_deselect", map_deselect);
    handlers.add("map_exit", map_exit);
}

} // namespace menus::bar
