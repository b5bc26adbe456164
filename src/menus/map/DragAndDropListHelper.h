#pragma once

#include "menus/host/Callback.h"
#include "menus/script/Element.h"
#include "menus/toolkit/Tweener.h"

#include <map>
#include <string>

namespace menus {

// The edge-scroll speed at the inner border of the edge zone and at the screen's edge, in list units a tick.
struct DragVelocity {
    double inner = 1;
    double outer = 12.5;
};

// Reorders the entries of a list by dragging, and keeps the order: positions from 1, and the order last saved. It finds
// an entry by the "IslandId" that each carries. Edge scrolling goes by tick, not by time.
class DragAndDropListHelper {
public:
    struct Options {
        Element element;   // the list, whose "entry" children are the entries
        Element swiper;    // its swipe component; without one nothing scrolls
        int direction = 0; // 0 horizontal, 1 vertical
        DragVelocity dragVelocity;
    };

    static DragAndDropListHelper create(const Options&);

    void Tick(double seconds);

    // Position index + 1 holds the id.
    void AddEntry(int index, IslandId id);
    void ResetOriginalOrder();
    bool IsDirty() const { return dirty; }
    void CheckIfDirty();

    // The selected entry, or an empty handle; the pressed entry's id; the finger along the list's axis.
    void onEntryTouchDown(Element selectedEntry, IslandId id, double pos);
    void onEntryTouchDrag(double pos);
    void onEntryTouchUp();

    static double computeDragVelocity(int direction, double value, double rangeStart, double rangeEnd,
                                      const DragVelocity& = {});

    // Empty for an id that no entry carries, and for none.
    Element findEntry(IslandId) const;
    // 0 beyond either end.
    IslandId idAt(int position) const;

    Element element;
    Element swiper;
    int direction = 0;
    bool enabled = false;
    DragVelocity dragVelocity;

    std::map<IslandId, int> idToIndex;
    std::map<int, IslandId> indexToId;
    int mappingSize = 0;
    std::map<IslandId, int> originalOrder;
    std::map<std::string, Tweener, std::less<>> tickables;

    bool dirty = false;
    Callback<void(bool dirty)> onDirtyChanged;

    IslandId draggedId = -1;
    Element draggedEntry;
    IslandId prevDraggedId = -1;
    IslandId nextDraggedId = -1;
    Element prevDraggedEntry;
    Element nextDraggedEntry;
    double snapPos = 0;
    double mousePos = 0;
    double entryRelPos = 0;
    double sVelocity = 0;
    bool draggedRelease = false;

    // Whether the tween of that id is there and has time left.
    bool isTweening(std::string_view id) const;

private:
    bool vertical() const { return direction == 1; }
    double extent(Element entry) const;
    // How far the list is scrolled on: from 0 to the scroll size.
    double scrolled() const;
    void setScrolled(double distance) const;

    bool canSwapPrevEntry() const;
    bool canSwapNextEntry() const;
    void swapPrevEntry();
    void swapNextEntry();
    // Slides the neighbour one slot; the tween is stored under its id.
    void createTweeningEntry(const std::string& id, Element entry, double to);
    void swapWithDragged(IslandId other, int step);
    void updateSwiper();
    void setNeighbours();
};

} // namespace menus
