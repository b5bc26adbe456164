/*
 * Runs a scrolling panel from the fields of its list and marker. Populate creates the entries,
 * lets the layout place them and fits the swiper to the length that the layout returns. Each tick
 * moves the entries, reads the swiper's offset for the next frame and clips the entries to the
 * view. The marker takes its place from the list's offset, and a drag on it writes both the list
 * and the swiper. Options have to be given before Populate, since they choose the layout and Init
 * zeroes the counters.
 */
#include "menus/toolkit/ScrollingPanel.h"

#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double wheelStepsPerEntry = 4;

} // namespace

void ScrollingPanel::describe(HandlerTable& handlers)
{
    handlers.add("Tick", &ScrollingPanel::Tick);
    handlers.add("enableScrollBar", &ScrollingPanel::enableScrollBar);
}

void ScrollingPanel::onInit()
{
    ScrollingList.element["Swiper"].setInt("smoothMode", 1);
    ScrollingList.element["Touch"].setInt("singleTouch", 1);
    handle(ScrollMarker.element, "onInit", [this] { ScrollMarker.onInit(); });
    handle(ScrollMarker.element, "onTick", [this] { ScrollMarker.onTick(); });
    handle(ScrollMarker.element["Touch"], "onTouchDrag",
           [this](const Touch& touch) { ScrollMarker.onTouchDrag(touch.position); });
    // Links the marker to its list with default options, so its ticks work even before an owner
    // calls Init with others.
    Init({});
}

void ScrollingPanel::Init(const Options& options)
{
    ScrollingList.Init(options);
    ScrollMarker.Init(ScrollingList, self()["ScrollBar"]);
}

void ScrollingPanel::enableScrollBar(bool enable)
{
    self()["ScrollBar"]["Sprite"].setVisible(enable);
    ScrollMarker.element["Marker"].setVisible(enable);
    ScrollMarker.element["Touch"].setEnabled(enable);
}

// --- The list ---

void ScrollingPanel::List::Init(const Options& given)
{
    options = given;
    // CreateEntryName starts at "entry0" again after this, so a list that still holds entries
    // should be emptied with Clear before it is populated anew.
    numEntries = 0;
    totalSize = 0;
    scrollOffset = 0;
    updateScrolling = true;
}

void ScrollingPanel::List::Clear()
{
    MenuHelpers::ForEachEntry(element, [](Element entry) { entry.remove(); });
    numEntries = 0;
    totalSize = 0;
}

void ScrollingPanel::List::Populate(int count, const Callback<Element(int, const std::string&)>& createFunc)
{
    for (int index = 0; index < count; ++index) {
        // An index that yields nothing is not counted, and its name is offered to the next one.
        if (const Element entry = createFunc(index, CreateEntryName())) {
            entry.launch();
            ++numEntries;
        }
    }
    // Assigned, not added: the layout goes over the whole list, entries from earlier calls
    // included, once the new ones are launched.
    totalSize = options.layout.Apply(element);
    element.setPositionBroadcast();
    refreshSwiper();
}

double ScrollingPanel::List::overflow() const
{
    return totalSize - (isHorizontal() ? element.width() : element.height());
}

void ScrollingPanel::List::refreshSwiper()
{
    const Swiper swipe = swiper();
    swipe.configure(options.direction, options.mode, options.tSteps);
    // Ten entries over a length of 800 give 800 / (10 * 4) = 20, a quarter of the average entry.
    // An empty list gives 0 and avoids the division.
    element["Swiper"].setFloat("mouseScrollSpeed", numEntries > 0 ? totalSize / (numEntries * wheelStepsPerEntry) : 0);

    const double beyondView = overflow();
    swipe.setScrollSize(std::max(0.0, beyondView));

    const bool takesTouches = options.alwaysBounce || beyondView >= 0;
    element["Touch"].setEnabled(takesTouches);
    // Content of 200 in a view of 300 has an overflow of -100 and is centred at an offset of 50.
    if (takesTouches)
        swipe.listenToTouches(element);
    else
        swipe.setScrollOffset(-beyondView / 2);
}

// The entries move before the swiper is read, so they follow it one frame later.
void ScrollingPanel::List::Tick(double)
{
    if (updateScrolling)
        options.layout.SetOffset(element, isHorizontal() ? scrollOffset : 0, isHorizontal() ? 0 : scrollOffset);
    scrollOffset = swiper().scrollOffset();

    // Taken from the list and not from the entries, so the clipping area stays put while they move
    // through it.
    const Rect view = element.rect();
    MenuHelpers::ForEachEntry(
        element, [&](Element entry) { entry.run("setClipping", view.x, view.y, view.width, view.height); });
}

// --- The marker ---

void ScrollingPanel::Marker::onInit()
{
    // Has to be read before the first tick, because placeMarker overwrites the same variables.
    // These values serve as the margin at both ends of the bar.
    originalXOffset = element.getInt("xOffset");
    originalYOffset = element.getInt("yOffset");
}

void ScrollingPanel::Marker::Init(List& scrollingList, Element scrollBar)
{
    scrollingList_ = &scrollingList;
    scrollBar_ = scrollBar;
    scrollOffset = 0;
}

ScrollTrack ScrollingPanel::Marker::track() const
{
    const SwipeDirection direction = scrollingList_->options.direction;
    // The margin follows the axis of movement: the marker's starting x for a horizontal list, its
    // starting y for a vertical one.
    const double bookend = direction == SwipeDirection::Horizontal ? originalXOffset : originalYOffset;
    return {.bar = scrollBar_, .marker = element, .bookend = bookend, .direction = direction};
}

void ScrollingPanel::Marker::onTick()
{
    if (scrollingList_)
        track().placeMarker(scrollingList_->scrollOffset, scrollingList_->swiper().scrollSize());
}

void ScrollingPanel::Marker::onTouchDrag(Point touch)
{
    if (!scrollingList_)
        return;

    // Yields nothing when the content fits, which leaves a centred list where it is.
    if (const std::optional<double> offset = track().draggedOffset(touch, scrollingList_->overflow())) {
        scrollOffset = *offset;
        // The list needs the offset as well as the swiper, because its tick moves the entries
        // before it reads the swiper.
        scrollingList_->scrollOffset = *offset;
        scrollingList_->swiper().setScrollOffset(*offset);
    }
}

} // namespace menus
