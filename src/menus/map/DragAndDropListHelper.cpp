/*
 * Lets a finger drag one entry along a list and trade places with its neighbours. The touch
 * handlers record the finger, the neighbours and the edge speed; Tick then scrolls, moves the
 * dragged entry and makes the swaps, in that order. A swap changes both position maps at once,
 * while the displaced neighbour slides to its new slot by a tween. `snapPos` follows the slot that
 * the dragged entry now owns, and the release drops it there and compares the order with the saved
 * one.
 */
#include "menus/map/DragAndDropListHelper.h"

#include "menus/host/Components.h"
#include "menus/host/Host.h"
#include "menus/host/Metrics.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace {

// Also holds off a swap back: the canSwap checks refuse a neighbour while its slide from the
// opposite swap has time left.
constexpr double swapSeconds = 0.1;
// The edge zones, in the dragged entry's lengths.
constexpr double verticalZone = 2;
constexpr double horizontalZone = 1;

void setMode(Element swiper, SwipeMode mode)
{
    swiper.setInt("mode", static_cast<int>(mode));
}

} // namespace

DragAndDropListHelper DragAndDropListHelper::create(const Options& options)
{
    DragAndDropListHelper helper;
    helper.element = options.element;
    helper.swiper = options.swiper;
    helper.direction = options.direction;
    helper.dragVelocity = options.dragVelocity;
    return helper;
}

// `direction` is the sign of the scroll here, not the list's axis. The speed rises evenly over the
// range: with the default velocities it is 1 at the start, 6.75 halfway and 12.5 at the end.
// Nothing clamps it, so a value past the end gives more. The two ends must differ.
double DragAndDropListHelper::computeDragVelocity(int direction, double value, double rangeStart, double rangeEnd,
                                                  const DragVelocity& velocity)
{
    return direction *
           (velocity.inner + (velocity.outer - velocity.inner) / (rangeEnd - rangeStart) * (value - rangeStart));
}

Element DragAndDropListHelper::findEntry(IslandId id) const
{
    Element found;
    MenuHelpers::ForEachEntry(element, [&](Element entry) {
        if (!found && entry.getInt("IslandId") == id)
            found = entry;
    });
    return found;
}

// Callers read 0 as "no neighbour", so 0 can't serve as an entry's id. The lookup uses `find`
// because `[]` would add the missing position to the map.
IslandId DragAndDropListHelper::idAt(int position) const
{
    const auto found = indexToId.find(position);
    return found != indexToId.end() ? found->second : 0;
}

// A finished tween stays in the map until one with the same id replaces it, so being present is
// not enough.
bool DragAndDropListHelper::isTweening(std::string_view id) const
{
    const auto found = tickables.find(id);
    return found != tickables.end() && found->second.remainingTime > 0;
}

double DragAndDropListHelper::extent(Element entry) const
{
    return vertical() ? entry.height() : entry.width();
}

// The swiper's offset goes negative as the list scrolls on; the sign is turned here and back in
// setScrolled. Without a swiper the 0 lets Tick use the same formula for a fixed list.
double DragAndDropListHelper::scrolled() const
{
    return swiper ? -Swiper(swiper).scrollOffset() : 0;
}

void DragAndDropListHelper::setScrolled(double distance) const
{
    Swiper(swiper).setScrollOffset(-distance);
}

// `index` counts from 0 and positions from 1: AddEntry(0, 7) puts id 7 at position 1.
void DragAndDropListHelper::AddEntry(int index, IslandId id)
{
    idToIndex[id] = index + 1;
    indexToId[index + 1] = id;
    ++mappingSize;
}

void DragAndDropListHelper::ResetOriginalOrder()
{
    originalOrder = idToIndex;
    if (dirty) {
        dirty = false;
        if (onDirtyChanged)
            onDirtyChanged(false);
    }
}

// An id that the saved order lacks counts as a change too. The callback runs just when the state
// flips, so dragging an entry away reports true once, and dragging it back reports false.
void DragAndDropListHelper::CheckIfDirty()
{
    bool now = false;
    for (const auto& [id, position] : idToIndex) {
        const auto saved = originalOrder.find(id);
        if (saved == originalOrder.end() || saved->second != position)
            now = true;
    }
    if (now != dirty) {
        dirty = now;
        if (onDirtyChanged)
            onDirtyChanged(dirty);
    }
}

// The dragged id must have come in through AddEntry, since `[]` would enter an unknown one at
// position 0.
void DragAndDropListHelper::setNeighbours()
{
    const int position = idToIndex[draggedId];
    prevDraggedId = idAt(position - 1);
    nextDraggedId = idAt(position + 1);
    prevDraggedEntry = prevDraggedId ? findEntry(prevDraggedId) : Element();
    nextDraggedEntry = nextDraggedId ? findEntry(nextDraggedId) : Element();
}

void DragAndDropListHelper::onEntryTouchDown(Element selectedEntry, IslandId id, double pos)
{
    if (!enabled)
        return;

    draggedId = id;
    const Element entry = findEntry(id);
    if (!entry)
        return;
    // A drag starts just on the entry that is already selected; a press on another one clears the
    // dragged entry.
    if (!(entry == selectedEntry)) {
        draggedEntry = {};
        return;
    }

    draggedEntry = entry;
    // The entry's own slot at first, so a release without a swap puts it back where it was.
    snapPos = entry.getFloat("listOffset");
    setNeighbours();
    entry.setPriority(-10);

    double offset = 0;
    if (swiper) {
        // Keeps the swiper's own swiping out of the drag. The first enabled tick after the release
        // frees it again.
        setMode(swiper, SwipeMode::Disabled);
        offset = scrolled();
    }
    // Where in the entry the finger holds it. Scrolled on by 50, with the finger at 120 and the
    // entry at 150, this is 20; with the finger at 130, Tick then places the entry at 50 + 130 -
    // 20 = 160.
    entryRelPos = offset + pos - entry.getFloat("listOffset");
    mousePos = pos;
}

void DragAndDropListHelper::onEntryTouchDrag(double pos)
{
    if (!enabled || !draggedEntry)
        return;
    mousePos = pos;
    if (!swiper)
        return;

    const Metrics& metrics = element.host().metrics;
    const double zone = vertical() ? verticalZone * draggedEntry.height() : horizontalZone * draggedEntry.width();
    const double screen = vertical() ? metrics.screenHeight : metrics.screenWidth;
    // Both values are negated so that the ramp rises towards the screen's start: in a zone of 100,
    // a finger at 25 gives -(1 + 0.115 * 75) = -9.625 with the default velocities.
    if (pos < zone)
        sVelocity = computeDragVelocity(-1, -pos, -zone, 0, dragVelocity);
    else if (pos > screen - zone)
        sVelocity = computeDragVelocity(1, pos, screen - zone, screen, dragVelocity);
    else
        sVelocity = 0;
}

void DragAndDropListHelper::onEntryTouchUp()
{
    if (draggedEntry) {
        draggedEntry.setFloat("listOffset", snapPos);
        draggedEntry.setPriority(-1);
    }
    draggedEntry = {};
    prevDraggedEntry = {};
    nextDraggedEntry = {};
    sVelocity = 0;
    draggedRelease = true;
    CheckIfDirty();
}

// Tweens run on even when dragging is disabled, so a neighbour already sliding still reaches its
// slot.
void DragAndDropListHelper::Tick(double seconds)
{
    for (auto& [id, tween] : tickables)
        tween.Tick(seconds);
    if (!enabled)
        return;

    if (swiper)
        updateSwiper();

    if (!draggedEntry)
        return;
    // Comes after the scroll step, so that the entry stays under a resting finger while the list
    // moves beneath it.
    draggedEntry.setFloat("listOffset", scrolled() + mousePos - entryRelPos);
    if (canSwapPrevEntry())
        swapPrevEntry();
    if (canSwapNextEntry())
        swapNextEntry();
}

void DragAndDropListHelper::updateSwiper()
{
    if (draggedRelease) {
        setMode(swiper, SwipeMode::Free);
        draggedRelease = false;
    }
    const double distance = scrolled();
    const double size = Swiper(swiper).scrollSize();
    // A step that would leave the range is dropped whole, not shortened: at distance 5 a speed of
    // -9 leaves the list at 5. The speed stays 0 until the next touch drag sets it.
    if (distance + sVelocity < 0 || distance + sVelocity > size)
        sVelocity = 0;
    setScrolled(distance + sVelocity);
}

// The dragged entry's middle has to pass the neighbour's far edge. With entries 100 long, one
// dragged from 100 swaps with its neighbour at 0 once its offset falls below 50.
bool DragAndDropListHelper::canSwapPrevEntry() const
{
    if (!prevDraggedEntry || isTweening("TweenerNext" + std::to_string(prevDraggedId)))
        return false;
    return draggedEntry.getFloat("listOffset") + 0.5 * extent(draggedEntry) <
           prevDraggedEntry.getFloat("listOffset") + extent(prevDraggedEntry);
}

bool DragAndDropListHelper::canSwapNextEntry() const
{
    if (!nextDraggedEntry || isTweening("TweenerPrev" + std::to_string(nextDraggedId)))
        return false;
    return draggedEntry.getFloat("listOffset") + 0.5 * extent(draggedEntry) > nextDraggedEntry.getFloat("listOffset");
}

// The tween runs from 0 to 1 and is mapped onto the way between the two offsets: from 200 to 100,
// a value of 0.25 gives 175. The stored copy is activated, since the local one has been moved
// from.
void DragAndDropListHelper::createTweeningEntry(const std::string& id, Element entry, double to)
{
    const double from = entry.getFloat("listOffset");
    Tweener tween{.initialValue = 0, .targetValue = 1, .duration = swapSeconds, .ease = ease::linear};
    tween.onUpdate = [entry, from, to](double value) { entry.setFloat("listOffset", from + (to - from) * value); };
    Tweener& stored = tickables.insert_or_assign(id, std::move(tween)).first->second;
    stored.activate();
}

// Four writes keep the two maps each other's inverse. `other` must stand at the dragged entry's
// position plus `step`.
void DragAndDropListHelper::swapWithDragged(IslandId other, int step)
{
    const int position = idToIndex[draggedId];
    idToIndex[draggedId] = position + step;
    idToIndex[other] = position;
    indexToId[position + step] = draggedId;
    indexToId[position] = other;
}

void DragAndDropListHelper::swapPrevEntry()
{
    // Copies, because the fields are overwritten below while the old neighbour is still needed.
    const Element previous = prevDraggedEntry;
    const IslandId previousId = prevDraggedId;
    snapPos = previous.getFloat("listOffset");
    swapWithDragged(previousId, -1);
    createTweeningEntry("TweenerPrev" + std::to_string(previousId), previous,
                        previous.getFloat("listOffset") + extent(previous));
    // The passed neighbour now stands on the other side. Its tween's id makes canSwapNextEntry
    // refuse it, so the same tick can't undo the swap.
    nextDraggedId = previousId;
    nextDraggedEntry = previous;
    prevDraggedId = idAt(idToIndex[draggedId] - 1);
    prevDraggedEntry = prevDraggedId ? findEntry(prevDraggedId) : Element();
}

// Mirrors swapPrevEntry: with entries 100 long and the next one at 200, the dragged entry gets the
// slot at 200 and the neighbour slides back to 100.
void DragAndDropListHelper::swapNextEntry()
{
    const Element next = nextDraggedEntry;
    const IslandId nextId = nextDraggedId;
    snapPos = next.getFloat("listOffset");
    swapWithDragged(nextId, +1);
    createTweeningEntry("TweenerNext" + std::to_string(nextId), next, next.getFloat("listOffset") - extent(next));
    prevDraggedId = nextId;
    prevDraggedEntry = next;
    nextDraggedId = idAt(idToIndex[draggedId] + 1);
    nextDraggedEntry = nextDraggedId ? findEntry(nextDraggedId) : Element();
}

} // namespace menus
