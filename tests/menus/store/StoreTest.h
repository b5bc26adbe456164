#pragma once

#include "menus/host/Screens.h"
#include "support/ScreenTest.h"

// The store screen, opened on a category of the sample shelf.
class StoreTest : public ScreenTest {
protected:
    void openStore(StoreCategory category)
    {
        act([&] { host().screens.showStore(category); });
        frame();
    }
    std::vector<ShelfItem>& shelf(StoreCategory category) { return world.store.items[category]; }
    // A shelf of plain coin items.
    void stock(StoreCategory category, int count, int locked = 0)
    {
        shelf(category).assign(count, ShelfItem{.item = {.title = "PLAIN", .cost = 100}});
        world.store.locked[category] = locked;
    }
    Element cell(int index) { return at("storeItem" + std::to_string(index)); }
    bool loadingBarUp() { return at("LoadingBar/TopElement/Touch").isEnabled(); }
};
