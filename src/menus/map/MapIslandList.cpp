/*
 * Keeps a scrolling column of island rows, at most one of them selected, and lets the player
 * reorder them. Populate builds the rows and gives them callbacks that lead back here: a tap goes
 * to select, an arrow button to move, and a drag to DragAndDropHelper. That helper holds the order
 * as two maps, id to position and position to id, which move and SortEntries change together with
 * the rows' "listOffset". onInit has to run before Populate, since it sets up the list and creates
 * the helper. The scroll transition in onTick and the button move share startScrollOffset and
 * targetScrollOffset.
 */
#include "menus/map/MapIslandList.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Log.h"
#include "menus/map/MapIslandListEntry.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double buttonMoveSeconds = 0.67;
constexpr double movingRowPriority = 10; // behind the other rows
constexpr double rowPriority = -1;
constexpr std::string_view moveTween = "IslandMoveTweener";

void setMode(Element swiper, SwipeMode mode)
{
    swiper.setInt("mode", static_cast<int>(mode));
}

} // namespace

void MapIslandList::onInit()
{
    ScrollingListHelper::ListInit(self(), {.direction = SwipeDirection::Vertical, .padding = 0, .spacing = 0});
    swiper().setInt("smoothMode", 1);
    DragAndDropHelper = DragAndDropListHelper::create({.element = self(), .swiper = swiper(), .direction = 1});
}

void MapIslandList::onTick(double seconds)
{
    // The time left gives a linear progress: with 0.11 of 0.33 seconds to go it is about 0.67, so
    // a scroll from -100 to -400 stands at about -300. The max with zero makes the last step end
    // at the target.
    if (scrollTransitionTime > 0) {
        const double step = limitStep(seconds);
        scrollTransitionTime = std::max(scrollTransitionTime - step, 0.0);
        const double progress = 1 - scrollTransitionTime / SCROLL_TRANSITION_TIME;
        Swiper(swiper()).setScrollOffset(startScrollOffset + (targetScrollOffset - startScrollOffset) * progress);
    }
    DragAndDropHelper.Tick(seconds);
    ScrollingListHelper::ListTick(self(), seconds);
}

Element MapIslandList::findRow(IslandId id) const
{
    return DragAndDropHelper.findEntry(id);
}

void MapIslandList::Populate(const std::vector<IslandId>& islands)
{
    // The selection is dropped before the rows are cleared, as this calls SetSelected on the old
    // row's script.
    DeselectIsland();
    ScrollingListHelper::ListClear(self());
    // Without this, GetCustomSortingList would still list islands of the previous filling.
    DragAndDropHelper.idToIndex.clear();
    DragAndDropHelper.indexToId.clear();
    DragAndDropHelper.mappingSize = 0;

    ScrollingListHelper::ListPopulate(
        self(), static_cast<int>(islands.size()), [&](int index, const std::string& name) {
            const IslandId id = islands[index];
            const Element row = self().create("template_map_list_entry", name);
            DragAndDropHelper.AddEntry(index, id);
            row.place({.relativeTo = self(), .anchors = anchor::top});
            row.init();
            // A row without its script stays blank, and no island is found by it.
            if (auto* entry = row.needScript<MapIslandListEntry>())
                entry->Setup(id, {.onSelected = [this](Element tapped) { select(tapped); },
                                  .onMoveUp = [this](IslandId island) { move(island, -1); },
                                  .onMoveDown = [this](IslandId island) { move(island, +1); },
                                  .onTDrag = [this](IslandId, double, double y, double,
                                                    double) { DragAndDropHelper.onEntryTouchDrag(y); },
                                  .onTDown =
                                      [this](IslandId island, double, double y) {
                                          // No drag starts during a button move, because that
                                          // tween writes the "listOffset" of two rows on each
                                          // update.
                                          if (!DragAndDropHelper.isTweening(moveTween))
                                              DragAndDropHelper.onEntryTouchDown(currentlySelected, island, y);
                                      },
                                  .onTUp =
                                      [this] {
                                          DragAndDropHelper.onEntryTouchUp();
                                          if (!touchable_)
                                              DragAndDropHelper.draggedRelease = false;
                                      }});
            row.postInit();
            return row;
        });

    DragAndDropHelper.ResetOriginalOrder();
    DragAndDropHelper.onDirtyChanged = [this](bool now) {
        dirty = now;
        if (OnDirtyChanged)
            OnDirtyChanged(dirty);
    };
    numEntries = static_cast<int>(islands.size());
}

// The old row is deselected first, so a tap on the selected row ends with nothing selected. While
// sorting, the map is told of neither change; a new selection only plays a click.
void MapIslandList::select(Element row)
{
    if (currentlySelected)
        currentlySelected.as<MapIslandListEntry>().SetSelected(false);

    if (row == currentlySelected) {
        currentlySelected = {};
        if (!inSortingMode && OnEntryDeselected)
            OnEntryDeselected();
        return;
    }

    currentlySelected = row;
    MapIslandListEntry& entry = row.as<MapIslandListEntry>();
    entry.SetSelected(true);
    if (!inSortingMode) {
        if (OnEntrySelected)
            OnEntrySelected(entry.islandId);
    } else if (OnEntrySelected) {
        host().audio.playSound("audio/sfx/menu_click.wav");
    }
}

void MapIslandList::SelectIsland(IslandId id, bool animate, bool motionMode)
{
    const Element row = findRow(id);
    if (!row) {
        host().log.write("ERROR: could not find island entry with id: " + std::to_string(id));
        return;
    }
    if (!(row == currentlySelected)) {
        if (currentlySelected)
            currentlySelected.as<MapIslandListEntry>().SetSelected(false);
        currentlySelected = row;
        row.as<MapIslandListEntry>().SetSelected(true);
    }
    if (inSortingMode || motionMode)
        return;
    CenterScrollingList(id, animate);
}

void MapIslandList::DeselectIsland()
{
    if (currentlySelected)
        currentlySelected.as<MapIslandListEntry>().SetSelected(false);
    currentlySelected = {};
}

void MapIslandList::CenterScrollingList(IslandId id, bool animate)
{
    const Element row = findRow(id);
    if (!row) {
        host().log.write("ERROR: could not find island entry with id: " + std::to_string(id));
        return;
    }
    const Swiper swipe(swiper());
    // A row at 900 with a height of 100, on a screen of 800 and with no "yOffset", gives 900 - 400
    // + 50 = 550, which a scroll size of 500 cuts to 500. Scroll offsets run from 0 down to minus
    // the scroll size, hence the change of sign below. The inner max keeps the clamp's bounds in
    // order when the scroll size is negative.
    const double distance = std::clamp(row.getFloat("listOffset") - metrics().screenHeight * 0.5 + row.height() * 0.5 +
                                           self().getFloat("yOffset"),
                                       0.0, std::max(0.0, swipe.scrollSize()));
    targetScrollOffset = -distance;
    if (animate) {
        startScrollOffset = swipe.scrollOffset();
        scrollTransitionTime = SCROLL_TRANSITION_TIME;
    } else {
        swipe.setScrollOffset(targetScrollOffset);
    }
}

// Closing drops the selection, while opening keeps it, so that the selected row is ready to be
// dragged.
void MapIslandList::SortingMode(bool openSortingMode)
{
    inSortingMode = openSortingMode;
    DragAndDropHelper.enabled = openSortingMode;
    if (!openSortingMode)
        DeselectIsland();
    MenuHelpers::ForEachEntry(self(), [&](Element row) {
        row["UpButton"].setVisible(openSortingMode);
        row["DownButton"].setVisible(openSortingMode);
        // Buttons that come up while the list is disabled (its panel sliding) wait for its Enable.
        if (openSortingMode) {
            row["UpButton"]["Touch"].setEnabled(touchable_);
            row["DownButton"]["Touch"].setEnabled(touchable_);
        }
        // A row without its script was told of as the list was filled; it has no info to hide.
        auto* entry = row.script<MapIslandListEntry>();
        if (entry && openSortingMode)
            entry->hideInfo();
        else if (entry)
            entry->showInfo();
    });
}

void MapIslandList::move(IslandId id, int step)
{
    DragAndDropListHelper& order = DragAndDropHelper;
    // Positions count from 1, so an up step from 3 looks for the island at 2. A zero id gives no
    // second row, and the move then ends before any order or offset is changed.
    const int positionA = order.idToIndex[id];
    const IslandId otherId = order.idAt(positionA + step);
    const Element rowA = findRow(id);
    const Element rowB = otherId ? findRow(otherId) : Element();
    if (!rowA || !rowB)
        return;

    const double startA = rowA.getFloat("listOffset");
    const double startB = rowB.getFloat("listOffset");
    const Swiper swipe(swiper());
    // The view follows by the neighbour's height: at offset -200 with a height of 80, a step down
    // gives a target of -280 and a step up one of -120. The clamp stops it at either end of the
    // list.
    const double distance =
        std::clamp(-swipe.scrollOffset() + step * rowB.height(), 0.0, std::max(0.0, swipe.scrollSize()));
    targetScrollOffset = -distance;
    startScrollOffset = swipe.scrollOffset();

    Tweener tween{.duration = buttonMoveSeconds, .ease = ease::quadInOut};
    // The rows trade offsets: from 80 and 160, a value of 0.25 puts them at 100 and 140.
    tween.onUpdate = [this, rowA, rowB, startA, startB](double v) {
        rowA.setFloat("listOffset", startA + (startB - startA) * v);
        rowB.setFloat("listOffset", startB + (startA - startB) * v);
        Swiper(swiper()).setScrollOffset(startScrollOffset + (targetScrollOffset - startScrollOffset) * v);
    };
    // A list disabled meanwhile (its panel began to slide) stays so until its Enable.
    tween.onDone = [this, rowB] {
        rowB.setPriority(rowPriority);
        setRowTouches(touchable_, true);
        setMode(swiper(), touchable_ ? SwipeMode::Free : SwipeMode::Disabled);
    };
    order.tickables.insert_or_assign(std::string(moveTween), std::move(tween)).first->second.activate();

    // Swiping and row touches go off for the move, since a swipe or a second move would write the
    // same offsets as the tween; onDone sets them again.
    setMode(swiper(), SwipeMode::Disabled);
    setRowTouches(false, true);
    rowB.setPriority(movingRowPriority);

    // Both maps change at once, ahead of the sliding rows, so the order read during the move is
    // already the new one.
    order.idToIndex[id] = positionA + step;
    order.idToIndex[otherId] = positionA;
    order.indexToId[positionA + step] = id;
    order.indexToId[positionA] = otherId;
    order.CheckIfDirty();
}

void MapIslandList::setRowTouches(bool enabled, bool withButtons) const
{
    MenuHelpers::ForEachEntry(self(), [&](Element row) {
        row["Touch"].setEnabled(enabled);
        if (withButtons) {
            row["UpButton"]["Touch"].setEnabled(enabled);
            row["DownButton"]["Touch"].setEnabled(enabled);
        }
    });
}

// While the list is off, the swipe waits for its Enable: a release, before or during that time, does not free it.
void MapIslandList::setTouchable(bool on)
{
    touchable_ = on;
    if (!on)
        DragAndDropHelper.draggedRelease = false;
    // Outside the sorting mode the arrow buttons are hidden and their touches are left as they
    // are; SortingMode sets them as it shows the buttons.
    setRowTouches(on, inSortingMode);
    setMode(swiper(), on ? SwipeMode::Free : SwipeMode::Disabled);
}

// A running button move is finished first, so that it cannot rewrite two rows after the jump.
void MapIslandList::SortEntries(const std::vector<IslandId>& islands)
{
    // Ticking to the end also runs the tween's onDone, which sets touches and swiping as
    // touchable_ says.
    if (const auto running = DragAndDropHelper.tickables.find(moveTween); running != DragAndDropHelper.tickables.end())
        while (running->second.isActive())
            running->second.Tick(maxStepSeconds);

    for (std::size_t i = 0; i < islands.size(); ++i) {
        const Element row = findRow(islands[i]);
        if (!row)
            continue;
        // The index counts from 0 and the position from 1: with rows 80 high and no padding, the
        // third id goes to offset 160 and position 3.
        const int position = static_cast<int>(i) + 1;
        row.setFloat("listOffset", row.height() * static_cast<double>(i) + self().getFloat("padding"));
        DragAndDropHelper.idToIndex[islands[i]] = position;
        DragAndDropHelper.indexToId[position] = islands[i];
    }
    DragAndDropHelper.CheckIfDirty();
}

std::string MapIslandList::GetCustomSortingList() const
{
    std::string order;
    // The map is sorted by position, so island 4 at 1 and island 7 at 2 give "4, 7, ", and an
    // empty list gives an empty string.
    for (const auto& [position, id] : DragAndDropHelper.indexToId)
        order += std::to_string(id) + ", ";
    return order;
}

} // namespace menus
