#pragma once

#include "menus/map/DragAndDropListHelper.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/OffsetTransition.h"

#include <optional>
#include <vector>

namespace menus {

// One of the world map's two island lists, down its left edge. A tap selects a row, or deselects the selected one; a
// selected row is scrolled to the middle of the screen. In the sorting mode the selected row can be dragged to another
// place, and every row moved with its buttons; the list tells the map when its order differs from the saved one.
class MapIslandList : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr double SCROLL_TRANSITION_TIME = 0.33;

    void onInit() override;
    void onTick(double seconds) override;

    void Populate(const std::vector<IslandId>& islands);
    // Moves the rows to that order at once. Ids without a row are passed over.
    void SortEntries(const std::vector<IslandId>& islands);
    // Each id in position order, followed by ", ".
    std::string GetCustomSortingList() const;
    const std::map<IslandId, int>& GetIdToIndexMap() const { return DragAndDropHelper.idToIndex; }
    const std::map<int, IslandId>& GetIndexToIdMap() const { return DragAndDropHelper.indexToId; }

    // Neither runs a callback. Centring is skipped while sorting, and in the reduced-motion mode.
    void SelectIsland(IslandId, bool animate = true, bool motionMode = false);
    void DeselectIsland();
    void CenterScrollingList(IslandId, bool animate = true);
    void SortingMode(bool openSortingMode);
    // Touches of every row and the swiping.
    void Disable() { setTouchable(false); }
    void Enable() { setTouchable(true); }

    DragAndDropListHelper DragAndDropHelper;
    bool dirty = false;
    int numEntries = 0;
    bool inSortingMode = false;
    Element currentlySelected;
    double startScrollOffset = 0;
    double targetScrollOffset = 0;
    double scrollTransitionTime = 0;

    // The map's, set before this list is initialised.
    Callback<void(IslandId)> OnEntrySelected;
    Callback<void()> OnEntryDeselected;
    Callback<void(bool dirty)> OnDirtyChanged;
    // The map's slide of the list panel; the list leaves it alone.
    menus::OffsetTransition* OffsetTransition = nullptr;

private:
    Element swiper() const { return self()["Swiper"]; }
    Element findRow(IslandId) const;
    void select(Element row);
    // A row's up (-1) or down (+1) button.
    void move(IslandId, int step);
    void setTouchable(bool);
    void setRowTouches(bool enabled, bool withButtons) const;

    bool touchable_ = true; // as the last Enable or Disable left it
};

} // namespace menus
