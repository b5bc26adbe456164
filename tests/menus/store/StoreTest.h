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
    // An item cell that the host makes itself, as it may in the currency category: written, placed along the row at x
    // and built. Run inside act, after clearRow where the row's own cells are in the way.
    Element makeItemCell(Name name, double x, std::initializer_list<Element::Variable> variables)
    {
        const Element row = at("StoreItems");
        const Element made = row.create("template_storeitem", name);
        made.set(variables);
        made.place({.relativeTo = row, .offset = {x, 0}, .anchors = {HAnchor::Left, VAnchor::Center}});
        made.launch();
        return made;
    }
    void clearRow()
    {
        for (const Element& old : at("StoreItems").children())
            old.remove();
    }
    bool loadingBarUp() { return at("LoadingBar/TopElement/Touch").isEnabled(); }
};
