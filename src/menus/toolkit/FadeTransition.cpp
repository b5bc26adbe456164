/*
 * Show and Hide record a run, and Tick spends time first on its delay and then on the value, which
 * goes out through onUpdate.
 */
#include "menus/toolkit/FadeTransition.h"

namespace menus {

void FadeTransition::Show()
{
    start(maxFade, delayOnShow);
}

void FadeTransition::Hide()
{
    start(0, delayOnHide);
}

void FadeTransition::start(double target, double delay)
{
    // A hide called at 0.6 during a show therefore goes from 0.6 to 0 without a jump, over the
    // full duration.
    startAlpha = alpha;
    targetAlpha = target;
    remainingTime = duration;
    delayRemaining = delay;
}

void FadeTransition::SetAlpha(double value)
{
    alpha = value;
    onUpdate(value, *this);
}

void FadeTransition::Tick(double seconds)
{
    const double step = limitStep(seconds);
    if (remainingTime <= 0)
        return;

    // Even the step that ends the delay is spent on it.
    if (delayRemaining > 0) {
        countDown(delayRemaining, step);
        return;
    }

    countDown(remainingTime, step);
    SetAlpha(interpolate(startAlpha, targetAlpha, progress(ease, remainingTime, duration)));
    // Also true when onUpdate has just started another run, whose end is still to come.
    if (remainingTime > 0)
        return;

    if (targetAlpha == 0)
        onDoneHide(*this);
    else if (targetAlpha > 0)
        onDoneShow(*this);
}

} // namespace menus
