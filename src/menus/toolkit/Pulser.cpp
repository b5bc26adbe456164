/*
 * Runs a scale up and down again from one countdown.
 */
#include "menus/toolkit/Pulser.h"

namespace menus {

void Pulser::tick(double seconds)
{
    if (remainingTime <= 0)
        return;

    countDown(remainingTime, limitStep(seconds));
    const double half = duration / 2;
    // For a duration of 1, both 0.75 and 0.25 left give 0.25.
    const double fromNearerEnd = half < remainingTime ? duration - remainingTime : remainingTime;
    onUpdate(interpolate(initialScale, scale, ease(fromNearerEnd, 0, 1, half)));
    if (remainingTime <= 0)
        onDone();
}

} // namespace menus
