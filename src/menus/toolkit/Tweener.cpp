#include "menus/toolkit/Tweener.h"

namespace menus {

void Tweener::activate()
{
    remainingDelay = delay;
    remainingTime = duration;
}

void Tweener::Tick(double seconds)
{
    const double step = limitStep(seconds);
    if (remainingDelay > 0) {
        if (!countDown(remainingDelay, step))
            return;
        onPostDelay();
    }
    if (remainingTime <= 0)
        return;

    countDown(remainingTime, step);
    onUpdate(interpolate(initialValue, targetValue, progress(ease, remainingTime, duration)));
    if (remainingTime <= 0)
        onDone();
}

} // namespace menus
