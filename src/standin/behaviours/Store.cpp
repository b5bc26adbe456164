#include "menus/host/Store.h"
#include "menus/host/Host.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"
#include "standin/behaviours/Behaviours.h"

#include <algorithm>

namespace standin {

namespace {

// The store's row of cells scrolls sideways with the swipe of the element around it, far enough to reach every cell.
void storeRow(const Behaviour& behaviour)
{
    const Element row = behaviour.self;
    behaviour.on("onPostInit", [row] {
        const Swiper swiper(row.parent()["Swiper"]);
        swiper.configure(SwipeDirection::Horizontal);
        swiper.listenToTouches(row.parent());
    });
    behaviour.on("updateScrollSize", [row] {
        double right = 0;
        for (const Element& cell : row.children())
            right = std::max(right, cell.x() + cell.width());
        const Element view = row.parent();
        const double margin = row.host().store.rowLayout().firstCellOffset;
        Swiper(view["Swiper"]).setScrollSize(std::max(0.0, right + margin - view.x() - view.width()));
    });
    // While the row moves, each cell's touch holds where the row rested ("realStart") and where it is now
    // ("touchStart"), so that a drag that ends on a cell does not count as a tap on it.
    behaviour.on("onTick", [row](double) {
        const double offset = Swiper(row.parent()["Swiper"]).scrollOffset();
        const bool moving = row.getFloat("xOffset") != offset;
        if (moving)
            row.setFloat("xOffset", offset);
        else
            row.setFloat("restingOffset", offset);
        if (!moving && !row.getBool("moving"))
            return;
        row.setInt("moving", moving);
        // Cell by cell, by name, so that a scrolling frame allocates nothing.
        const auto mark = [&](Element cell) {
            const Element touch = cell.component("Touch");
            touch.setInt("dragging", moving);
            touch.setInt("realStart", moving ? row.getFloat("restingOffset") : 0);
            touch.setInt("touchStart", moving ? offset : 0);
        };
        MenuHelpers::ForEachElement(row, mark, {.entryName = "storeItem"});
        static constexpr Name others[] = {"buyback", "currencyExchange", "diamondsToRelicsCurrencyExchange",
                                          "coinsToEthCurrencyExchange", "diamondsToEthCurrencyExchange"};
        for (const Name& name : others) {
            if (const Element cell = row.child(name))
                mark(cell);
        }
    });
}

// A filter button of the store, which tells the screen's handler named by "onSelect" of itself and its "filter".
void storeFilterButton(const Behaviour& behaviour)
{
    const Element button = behaviour.self;
    behaviour.on(button["Touch"], "onTouchUp", [button] {
        button.root().run(Name(button.getString("onSelect")), button, button.getString("filter"));
    });
}

// What the currency cell leaves to its template: the price of an exchange, the icon of what a pack gives, and the tap,
// which selects the cell's item.
void storeCurrencyCell(const Behaviour& behaviour)
{
    const Element cell = behaviour.self;
    const Element anyCost = cell["AnyCost"];
    behaviour.on(anyCost, "setCurrency", [cell, anyCost] {
        const Host& host = cell.host();
        const Element text = anyCost["Text"];
        const Element sprite = anyCost["Sprite"];
        const std::optional<Currency> paid = host.player.currencyOfKind(anyCost.getString("currencyType"));
        // A price of 0 shows nothing.
        const bool exchange = cell.getInt("ID") == -1 && cell.getInt("Cost") != 0;
        text.setVisible(exchange && paid);
        sprite.setVisible(exchange && paid);
        if (!exchange || !paid)
            return;
        const CurrencyLook& look = host.player.currencyLook(*paid);
        text.setText(cell.getString("Cost"));
        text.setColor(look.textColor);
        sprite.setString("spriteName", look.icon);
        if (cell.getBool("isLocked"))
            text.setColor({look.textColor.red / 2, look.textColor.green / 2, look.textColor.blue / 2});
    });
    behaviour.on(cell["CurrencyAmount"], "onInit", [cell] {
        const Host& host = cell.host();
        const std::optional<Currency> gained = host.player.currencyOfKind(cell.getString("CurrencyType"));
        if (gained)
            cell["CurrencyAmount"]["Sprite"].setString("spriteName", host.player.currencyLook(*gained).icon);
    });
    behaviour.on(cell["IAPCost"]["Text"], "onInit",
                 [cell] { cell["IAPCost"]["Text"].setVisible(cell.getInt("ID") != -1); });
    behaviour.on(cell["Touch"], "onTouchUp", [cell] { cell.host().store.select(cell.name()); });
}

// The spore of the monster that the costume pane sells with its costume: "refresh" shows the image that "spore" names.
void sporeImage(const Behaviour& behaviour)
{
    const Element spore = behaviour.self["BreedingAnim"];
    behaviour.on(spore, "refresh", [spore] { spore.setString("spriteName", spore.getString("spore")); });
}

// The info pane's buy button, as the host binds it: while a costume is selected the costume pane buys; otherwise the
// store buys the selected item.
void storeBuyTap(const Behaviour& behaviour)
{
    const Element touch = behaviour.self;
    behaviour.on("onTouchUp", [touch] {
        const Host& host = touch.host();
        if (host.store.category() == StoreCategory::Costumes)
            touch.parent().parent()["CostumeInfo"].run("purchase", false);
        else
            host.store.buySelected();
    });
}

} // namespace

void addStoreBehaviours(Behaviours& behaviours)
{
    behaviours["storeRow"] = storeRow;
    behaviours["storeFilterButton"] = storeFilterButton;
    behaviours["storeCurrencyCell"] = storeCurrencyCell;
    behaviours["sporeImage"] = sporeImage;
    behaviours["storeBuyTap"] = storeBuyTap;
}

} // namespace standin
