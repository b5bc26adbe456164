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

} // namespace menus
