#pragma once

#include "menus/host/Components.h"
#include "menus/script/Element.h"

namespace menus {

// A typed view of a swipe component. Like the handle that it wraps it is cheap, and harmless when that is empty.
class Swiper {
public:
    explicit Swiper(Element component) : component_(component) {}

    static constexpr double defaultSteps = 25;

    // Writes "direction", "mode" and "tSteps".
    void configure(SwipeDirection, SwipeMode = SwipeMode::Free, double tSteps = defaultSteps) const;
    void listenToTouches(Element) const;

    double scrollSize() const { return component_.getFloat("scrollSize"); }
    void setScrollSize(double) const;

    // 0 at the start, and minus the scroll size at the end.
    double scrollOffset() const;
    void setScrollOffset(double) const;

    // For a swipe in both directions, the same for each axis.
    Size scrollArea() const { return {component_.getFloat("scrollSize"), component_.getFloat("scrollSizeY")}; }
    void setScrollArea(Size) const;
    Point scrollPosition() const;
    void setScrollPosition(Point) const;

private:
    Element component_;
};

// A typed view of a zoom component, which follows the player's pinches between its "minZoom" and "maxZoom".
class Zoomer {
public:
    explicit Zoomer(Element component) : component_(component) {}

    void listenToTouches(Element) const;
    double zoom() const;
    void setZoom(double) const;
    void setRange(double minimum, double maximum) const;
    // Where the last pinch was, on the screen.
    Point zoomPoint() const;

private:
    Element component_;
};

} // namespace menus
