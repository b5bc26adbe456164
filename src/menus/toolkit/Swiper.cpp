#include "menus/toolkit/Swiper.h"

#include "menus/host/Host.h"

namespace menus {

void Swiper::configure(SwipeDirection direction, SwipeMode mode, double tSteps) const
{
    component_.set({{"direction", direction}, {"mode", mode}, {"tSteps", tSteps}});
}

void Swiper::listenToTouches(Element element) const
{
    if (component_)
        component_.host().components.listenToTouches(component_.id(), element.id());
}

void Swiper::setScrollSize(double size) const
{
    if (component_)
        component_.host().components.setScrollSize(component_.id(), size);
}

double Swiper::scrollOffset() const
{
    return component_ ? component_.host().components.scrollOffset(component_.id()) : 0;
}

void Swiper::setScrollOffset(double offset) const
{
    if (component_)
        component_.host().components.setScrollOffset(component_.id(), offset);
}

void Swiper::setScrollArea(Size size) const
{
    if (component_)
        component_.host().components.setScrollArea(component_.id(), size);
}

Point Swiper::scrollPosition() const
{
    return component_ ? component_.host().components.scrollPosition(component_.id()) : Point{};
}

void Swiper::setScrollPosition(Point offsets) const
{
    if (component_)
        component_.host().components.setScrollPosition(component_.id(), offsets);
}

void Zoomer::listenToTouches(Element element) const
{
    if (component_)
        component_.host().components.listenToTouches(component_.id(), element.id());
}

double Zoomer::zoom() const
{
    return component_ ? component_.host().components.zoom(component_.id()) : 1;
}

void Zoomer::setZoom(double factor) const
{
    if (component_)
        component_.host().components.setZoom(component_.id(), factor);
}

void Zoomer::setRange(double minimum, double maximum) const
{
    component_.set({{"minZoom", minimum}, {"maxZoom", maximum}});
}

Point Zoomer::zoomPoint() const
{
    return component_ ? component_.host().components.zoomPoint(component_.id()) : Point{};
}

} // namespace menus
