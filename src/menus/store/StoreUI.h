#pragma once

#include "menus/host/Store.h"
#include "menus/script/ElementScript.h"
#include "menus/script/Task.h"

namespace menus {

// The store screen's root: it builds the row of cells for the current category in time slices, writing on each cell the
// variables that the cell scripts draw it from, and sets the counters and filter buttons whenever the category changes.
//
// The row's cells belong to the host between builds; the frame never removes one.
//
// The popup "store". Parts: the row "StoreItems" (its "numItems", "realNumItems", "width", "xOffset" and "yOffset"
// are written by each build), whose "populate" layout data binds to `populate` with the row; the loading overlay
// "LoadingBar" (template_load_overlay.h); "RemoveAdsText" ("Text"); the counters "IslandCurrencyCounter",
// "DiamondCounter", "KeyCounter", "RelicCounter", "ExtraCoinCounter", "FoodCounter" (answering "setAsFood" and
// "setAsMedal") and "StarpowerCounter", each with "BackingSprite", "Icon" and "Text"; "XpBarBacking" ("Sprite"),
// "XpBar" and "BattleXpBar" ("Sprite", "Icon", "Text"); "ScrollBar" ("Sprite") and "ScrollMarker" ("Marker");
// "QuitButton" and "BackButton" ("disable"); and the filter buttons of each category, answering "setVisible",
// "setInvisible", "select" and "deselect".
// Layout data binds the filter handlers (`onMonsterFilterSelected` and the enable, disable and deselect handlers of
// each group), `disableBackButtons`, `disableBackButtonOnly`, `hideScrollBar`, `showScrollBar` and `fadeInStoreItem`.
// Templates it creates: the cells "storeItem" and an index, from "template_storeitem", "template_storecurrencyitem"
// or, for a cross-promotion, the store's own template or "template_storecrosspitem"; "buyback" from
// "template_buybackitem"; and the exchange cells "currencyExchange", "diamondsToRelicsCurrencyExchange",
// "coinsToEthCurrencyExchange" and "diamondsToEthCurrencyExchange" from "template_storecurrencyitem". Each cell gets
// its 32 variables, "ItemId" to "Costume", before its initialisation; the text of its "AnyCost", where it has one, is
// initialised first. A cell past the unlocked ones runs "setLocked"; a relic exchange bought today shows the
// "TitleText" and "TimerText" of its "ExchangeRateResetText", whose "relicExchangeItem" becomes 1. Each cell's fade
// runs the template handler "colorChange" on every component that it fades; the fade takes the cell's "onTick" and
// follows its "showItem". Among the filter buttons, "CurrencyExchangeFilter" is selected while the exchange is the
// store's filter.
// Of the host: the store backend's category, items, filters and layout (`Store`), the island, the player, inventory,
// balances, the wall clock for the build's slices, the metrics and separators; subscribes to
// "game::msg::MsgStoreCategoryChanged".
class StoreUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void onDestroy() override;

    // Starts a build of the row, dropping the one under way. An error of its first step is raised again.
    // Without a row, the screen's "StoreItems".
    void populate(std::optional<Element> row = {});
    void stopPopulate(std::optional<bool> fade = {});
    void gotMsgStoreCategoryChanged(const msg::MsgStoreCategoryChanged&);

    void onMonsterFilterSelected(Element button, std::string_view filter);
    void deselectAllCurrency();
    void deselectAllDecorations();
    void deselectAllMonsters();
    void deselectAllCostumes();
    void disableBackButtons();
    void disableBackButtonOnly();
    void hideScrollBar() { showScrollBar(false); }
    void showScrollBar(bool visible = true);
    void fadeInStoreItem(Element cell);

    // The groups of filter buttons, one for each category that has them.
    enum class FilterGroup { Currency, Decoration, Starpower, Island, Monster, Costume };
    void showFilterGroup(FilterGroup, bool visible);

private:
    Task build(Element row);
    Element makeItemCell(Element row, int index, Element previous);
    int makeExchangeCells(Element row, Element& previous);
    void placeAfter(Element cell, Element row, Element previous, double priority);
    void launchCell(Element cell);
    void setLoadingBar(bool visible, bool fade);
    void updateLoadingBar(double progress);
    void hideAllFilterGroups();
    void showCounters(bool visible);

    ListBuild build_;
};

} // namespace menus
