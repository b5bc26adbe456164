/*
 * Steps a point through its delay and its run with the shared functions of PointTransition.h, and
 * reports each new position through onUpdate.
 */
#include "menus/toolkit/OffsetTransition.h"

namespace menus {

void OffsetTransition::Show()
{
    detail::startRun(*this, TransitionState::Showing);
}

void OffsetTransition::Hide()
{
    detail::startRun(*this, TransitionState::Hiding);
}

void OffsetTransition::SetOffset(double newX, double newY)
{
    x = newX;
    y = newY;
    onUpdate(newX, newY, *this);
}

void OffsetTransition::Tick(double seconds)
{
    if (!detail::advanceRun(*this, seconds))
        return;

    const double alongX = progress(easeX ? easeX : ease, remainingTime, duration);
    const double alongY = progress(easeY ? easeY : ease, remainingTime, duration);
    if (state == TransitionState::Showing)
        SetOffset(interpolate(startX, endX, alongX), interpolate(startY, endY, alongY));
    else if (state == TransitionState::Hiding)
        SetOffset(interpolate(endX, startX, alongX), interpolate(endY, startY, alongY));

    // The remaining time is read again after onUpdate, so a handler that calls Cancel ends the run
    // in this same step, done handler included.
    detail::finishRunWhenDue(*this);
}

} // namespace menus
