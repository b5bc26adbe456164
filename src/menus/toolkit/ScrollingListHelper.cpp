/*
 * Lays entries end to end in a list and keeps the list, its swiper and its marker in step through
 * variables. Adding entries grows "totalSize", from which SwiperRefresh derives how far the swiper
 * may scroll. On each frame SwiperTick copies the swiper's offset to the list's "scrollOffset",
 * and ListTick and the marker take their positions from there. A dragged marker works the other
 * way: its touch becomes an offset that is given to the swiper. ListInit must come first, as the
 * other functions read the variables it writes.
 */
#include "menus/toolkit/ScrollingListHelper.h"

#include "menus/host/Host.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"

#include <algorithm>

namespace menus::ScrollingListHelper {

namespace {

// Times the HUD scale.
constexpr double defaultPadding = 16;
constexpr double defaultSpacing = 8;

bool isVertical(Element list)
{
    return list.get<SwipeDirection>("direction") == SwipeDirection::Vertical;
}

double extentAlong(Element list, Element element)
{
    return isVertical(list) ? element.height() : element.width();
}

// A third of the smallest entry with its padding, as a percentage of the content.
double mouseScrollSpeed(Element list)
{
    const double content = list.getFloat("totalSize");
    // With a smallest entry of 60, padding of 15 and content of 600, this is (60 + 30) / 3 = 30,
    // or 5 percent. Empty content gives 0 instead of a division by zero.
    return content != 0 ? (list.getFloat("minSize") + 2 * list.getFloat("padding")) / 3 / content * 100 : 0;
}

Element listOf(Element markerTouch, Element marker)
{
    return marker.parent()[markerTouch.getString("listElementName")];
}

ScrollTrack trackOf(Element markerTouch, Element marker)
{
    // This kind of marker has its bookend on the touch component, where ScrollMarkerOnInit put it,
    // so the default taken from the marker element is overridden.
    return {.bar = marker.parent()[markerTouch.getString("scrollBarElementName")],
            .marker = marker,
            .bookend = markerTouch.getFloat("originalYOffset")};
}

// Without reporting a missing part, which the swiper's initialisation has reported once already.
ScrollTrack trackBeside(Element list, const CommonListSwiper& names)
{
    // The bookend is left to its default, the marker's own "originalYOffset", so
    // ScrollTrack::initMarker must have run on the marker.
    return {.bar = list.parent().find(names.scrollBarName), .marker = list.parent().find(names.scrollMarkerName)};
}

} // namespace

void ListInit(Element list, const ListOptions& options)
{
    if (!list)
        return;

    const double hudScale = list.host().metrics.hudScale;
    // Only the defaults are multiplied by the HUD scale: at a scale of 2 the padding becomes 32
    // and the spacing 16. A caller's own padding or spacing is taken as it is and must be scaled
    // beforehand.
    list.set({{"numEntries", 0},
              {"totalSize", 0.0},
              {"minSize", 0.0},
              {"scrollOffset", 0.0},
              {"updateScrolling", 1},
              {"direction", options.direction},
              {"padding", options.padding.value_or(defaultPadding * hudScale)},
              {"spacing", options.spacing.value_or(defaultSpacing * hudScale)},
              {"mode", options.mode},
              {"tSteps", options.tSteps},
              {"alwaysBounce", options.alwaysBounce}});
}

void ListClear(Element list)
{
    MenuHelpers::ForEachEntry(list, [](Element entry) { entry.remove(); });
    // From here names start at "entry0" again, and the next ListPopulate puts the leading gap back
    // into "totalSize".
    list.setInt("numEntries", 0);
    list.setFloat("totalSize", 0);
}

std::string ListCreateEntryName(Element list)
{
    return Name("entry", list.getInt("numEntries")).str();
}

void ListAddEntry(Element list, Element entry, double priority)
{
    if (!entry)
        return;

    // The spacing goes between entries, so an entry added directly to an empty list gets none.
    // After ListPopulate's leading gap of 8 + 16 = 24, two entries of 50 stand at 24 and 24 + 50 +
    // 8 = 82, and "totalSize" ends at 132.
    const double offset = list.getFloat("totalSize") + (list.getInt("numEntries") > 0 ? list.getFloat("spacing") : 0);
    const bool vertical = isVertical(list);
    entry.setFloat("listOffset", offset);
    entry.place({.relativeTo = list,
                 .offset = vertical ? Point{0, offset} : Point{offset, 0},
                 .priority = priority,
                 .anchors = vertical ? anchor::top : anchor::left});
    entry.launch();

    // Measured after the launch, so that a size the entry takes on while it is initialised counts.
    const double extent = extentAlong(list, entry);
    // A "minSize" of 0 means that no entry has been measured yet.
    if (const double smallest = list.getFloat("minSize"); smallest == 0 || smallest > extent)
        list.setFloat("minSize", extent);
    list.setFloat("totalSize", offset + extent);
    list.setInt("numEntries", list.getInt("numEntries") + 1);
}

void ListPopulate(Element list, int count, const Callback<Element(int, const std::string&)>& createFunc)
{
    // Only an empty list gets the leading gap; otherwise new entries continue from the present
    // total.
    if (list.getInt("numEntries") == 0)
        list.setFloat("totalSize", list.getFloat("spacing") + list.getFloat("padding"));
    for (int index = 0; index < count; ++index)
        ListAddEntry(list, createFunc(index, ListCreateEntryName(list)));

    list.setPositionBroadcast();
    // Comes last because the refresh reads the final "totalSize" and "minSize".
    list.component("Swiper").run("refresh");
}

bool ListTick(Element list, double)
{
    if (list.getInt("updateScrolling") != 1)
        return false;

    const Name variable = isVertical(list) ? Name("yOffset") : Name("xOffset");
    const double scrolled = list.getFloat("scrollOffset");
    MenuHelpers::ForEachEntry(
        list, [&](Element entry) { entry.setFloat(variable, scrolled + entry.getFloat("listOffset")); });
    return true;
}

double overflow(Element list)
{
    // Taking the padding off the view leaves a margin after the last entry. Content of 500 in a
    // view of 300 with padding 16 overflows by 216; scrolled to -216 it ends at 284, 16 short of
    // the view's end.
    return list.getFloat("totalSize") - (extentAlong(list, list) - list.getFloat("padding"));
}

void SwiperRefresh(Element swiper, Element list, Element scrollBarSprite, Element scrollMarkerSprite)
{
    const Swiper swipe(swiper);
    swipe.configure(list.get<SwipeDirection>("direction"), list.get<SwipeMode>("mode"), list.getFloat("tSteps"));
    swiper.setFloat("mouseScrollSpeed", mouseScrollSpeed(list));

    const double beyondView = overflow(list);
    swipe.setScrollSize(std::max(0.0, beyondView));

    // Content that fits exactly has an overflow of 0 and still takes touches; only shorter content
    // with "alwaysBounce" off is centred.
    const bool takesTouches = list.getInt("alwaysBounce") == 1 || beyondView >= 0;
    list.component("Touch").setEnabled(takesTouches);
    if (takesTouches) {
        swipe.listenToTouches(list);
    } else {
        // An overflow of -100 gives an offset of 50, which leaves equal room on both sides of the
        // content.
        swipe.setScrollOffset(-beyondView / 2);
        scrollBarSprite.setVisible(false);
        scrollMarkerSprite.setVisible(false);
    }
}

void SwiperTick(Element swiper, Element list, double)
{
    list.setFloat("scrollOffset", Swiper(swiper).scrollOffset());
}

void ScrollMarkerOnInit(Element markerTouch, Element marker, std::string_view listElementName,
                        std::string_view scrollBarElementName)
{
    markerTouch.setInt("originalYOffset", marker.getInt("yOffset"));
    markerTouch.setString("listElementName", listElementName);
    markerTouch.setString("scrollBarElementName", scrollBarElementName);
}

void ScrollMarkerOnTouchDrag(Element markerTouch, Element marker, double x, double y)
{
    const Element list = listOf(markerTouch, marker);
    // Content that fits gives no offset here, so a drag cannot move a centred list.
    if (const std::optional<double> offset = trackOf(markerTouch, marker).draggedOffset({x, y}, overflow(list)))
        Swiper(list["Swiper"]).setScrollOffset(*offset);
}

void ScrollMarkerOnTick(Element markerTouch, Element marker, double)
{
    const Element list = listOf(markerTouch, marker);
    trackOf(markerTouch, marker).placeMarker(list.getFloat("scrollOffset"), Swiper(list["Swiper"]).scrollSize());
}

void CommonListSwiper::onInit(Element swiper) const
{
    swiper.setInt("smoothMode", 1);
    // The bar and the marker must stand beside the list. A missing one is reported here, once, and every frame then
    // goes on without it.
    const Element beside = swiper.parent().parent();
    beside[scrollBarName];
    beside[scrollMarkerName];
}

void CommonListSwiper::refresh(Element swiper) const
{
    SwiperRefresh(swiper, swiper.parent());
}

void CommonListSwiper::onTick(Element swiper) const
{
    const Element list = swiper.parent();
    // Must precede the marker's placing, which reads the "scrollOffset" written here; in the other
    // order the marker would trail by a frame.
    SwiperTick(swiper, list);
    trackBeside(list, *this).placeMarker(list.getFloat("scrollOffset"), Swiper(swiper).scrollSize());
}

void CommonListSwiper::setScrollOffsetToMarker(Element swiper) const
{
    // Reads back what ScrollTrack::dragMarker wrote to the marker just before it ran this handler.
    Swiper(swiper).setScrollOffset(trackBeside(swiper.parent(), *this).marker.getFloat("scrollOffset"));
}

void CommonListSwiper::dragMarker(Element swiper, Point touch) const
{
    const Element list = swiper.parent();
    trackBeside(list, *this).dragMarker(touch, overflow(list), swiper);
}

void CommonListSwiper::attachTo(Element swiper) const
{
    // Each handler holds its own copy of the two names, so this object may be gone by the time
    // they run.
    swiper.setHandler("onInit", [script = *this, swiper] { script.onInit(swiper); });
    swiper.setHandler("refresh", [script = *this, swiper] { script.refresh(swiper); });
    swiper.setHandler("onTick", [script = *this, swiper] { script.onTick(swiper); });
    swiper.setHandler("setScrollOffsetToMarker", [script = *this, swiper] { script.setScrollOffsetToMarker(swiper); });
}

} // namespace menus::ScrollingListHelper
