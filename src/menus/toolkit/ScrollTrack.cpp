/*
 * Converts between a scroll offset and a marker's place on its bar. An offset is 0 at the start of
 * the content and -scrollSize at its end, so the sign flips on the way to a place.
 */
#include "menus/toolkit/ScrollTrack.h"

#include "menus/script/Easing.h"

#include <algorithm>

namespace menus {

void ScrollTrack::initMarker(Element marker)
{
    marker.setFloat("scrollOffset", 0);
    marker.setInt("originalYOffset", marker.getInt("yOffset"));
}

double ScrollTrack::travel() const
{
    const double room =
        direction == SwipeDirection::Vertical ? bar.height() - marker.height() : bar.width() - marker.width();
    return std::max(0.0, room - 2 * bookend);
}

void ScrollTrack::placeMarker(double scrollOffset, double scrollSize) const
{
    // An offset of -100 in a scroll size of 400 gives 0.25. The clamp keeps the marker on its bar
    // while the content bounces past either end.
    const double share = scrollSize > 0 ? clampTo(-scrollOffset / scrollSize, 0, 1) : 0;
    marker.setInt(direction == SwipeDirection::Vertical ? Name("yOffset") : Name("xOffset"),
                  bookend + share * travel());
}

std::optional<double> ScrollTrack::draggedOffset(Point touch, double scrollSize) const
{
    const double room = travel();
    if (scrollSize <= 0 || room <= 0)
        return std::nullopt;

    const double intoBar = direction == SwipeDirection::Vertical ? touch.y - bar.y() : touch.x - bar.x();
    // With a bar of 200, a marker of 20 and bookends of 10, the room is 160. A touch 100 into the
    // bar gives (20 - 100) / 160 = -0.5, so a scroll size of 400 yields -200.
    return clampTo(scrollSize * ((2 * bookend - intoBar) / room), -scrollSize, 0);
}

void ScrollTrack::dragMarker(Point touch, double scrollSize, Element swiper) const
{
    if (const std::optional<double> offset = draggedOffset(touch, scrollSize)) {
        marker.setFloat("scrollOffset", *offset);
        swiper.run("setScrollOffsetToMarker");
    }
}

} // namespace menus
