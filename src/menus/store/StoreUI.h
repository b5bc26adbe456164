#pragma once

#include "menus/host/Store.h"
#include "menus/script/ElementScript.h"
#include "menus/script/Task.h"

namespace menus {

// The store screen's root: it builds the row of cells for the current category in time slices, writing on each cell the
// variables that the cell scripts draw it from, and sets the counters and filter buttons whenever the category changes.
//
// The row's cells belong to the host between builds; the frame never removes one.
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
