#include "menus/toolkit/Spiral.h"

#include <cmath>

namespace menus {

void Spiral::Show()
{
    detail::startRun(*this, TransitionState::Showing);
}

void Spiral::Hide()
{
    detail::startRun(*this, TransitionState::Hiding);
}

void Spiral::SetOffset(double newX, double newY)
{
    x = newX;
    y = newY;
    onUpdate(newX, newY, *this);
}

void Spiral::Tick(double seconds)
{
    if (!detail::advanceRun(*this, seconds))
        return;

    const double turned = progress(ease, remainingTime, duration);
    const double angle = state == TransitionState::Hiding ? interpolate(endRadians, startRadians, turned)
                                                          : interpolate(startRadians, endRadians, turned);
    const double radius = interpolate(factorStart, factorEnd, progress(easeR, remainingTime, duration)) * angle;
    SetOffset(centerX + radius * std::cos(angle), centerY + radius * std::sin(angle));

    detail::finishRunWhenDue(*this);
}

} // namespace menus
