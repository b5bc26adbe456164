#pragma once

#include "menus/host/Components.h"
#include "menus/script/Element.h"

namespace menus {

// The arithmetic of a marker that slides along a scroll bar, for lists and texts alike. It keeps nothing: make one
// where it is needed.
struct ScrollTrack {
    Element bar;
    Element marker;
    double bookend = marker.getInt("originalYOffset"); // the margin at each end of the bar
    SwipeDirection direction = SwipeDirection::Vertical;

    // For the marker's initialisation: its "originalYOffset" takes its "yOffset", and its "scrollOffset" is 0.
    static void initMarker(Element marker);

    // How far the marker can move; never below 0.
    double travel() const;
    // Writes the marker's "yOffset", or "xOffset", in integer form. With nothing to scroll it rests at the bookend.
    void placeMarker(double scrollOffset, double scrollSize) const;

    // The scroll offset that a finger on the marker asks for, counted from two bookends into the bar. None when there
    // is nothing to scroll or no room to move.
    std::optional<double> draggedOffset(Point touch, double scrollSize) const;
    // Writes that offset, if any, to the marker's "scrollOffset" and runs the swiper's "setScrollOffsetToMarker".
    void dragMarker(Point touch, double scrollSize, Element swiper) const;
};

} // namespace menus
