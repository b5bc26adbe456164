#pragma once

#include "menus/map/MapBase.h"
#include "menus/map/MapIslandList.h"
#include "menus/map/MapIslandListEntry.h"
#include "support/ScreenTest.h"

// The world map, opened from the island's bar on the map's sample world.
class MapTest : public ScreenTest {
protected:
    MapTest() { world = mapWorld(); }

    void openMap()
    {
        tap("btn_map");
        wait(0.2);
    }

    void openFriendMap()
    {
        world.visit = VisitedIsland{.friendIsland = 1};
        world.visitContext = "FRIEND_DEFAULT";
        start();
        act([&] { host().screens.showWorldMap(MapMode::Friend); });
        wait(0.2);
    }

    MapBase& map() { return at("world_map").as<MapBase>(); }
    MapIslandList& list() { return at("IslandList").as<MapIslandList>(); }
    // The row of the island, by the order in which the list was filled.
    Element row(int index) { return at("IslandList/entry" + std::to_string(index)); }

    void sorting()
    {
        tap("OptionsButton");
        wait(1);
        tap("SortButton");
        wait(1);
    }
};
