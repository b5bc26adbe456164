#pragma once

// What the offset transition and the spiral share: a point that runs between a hidden end and a shown end.

#include "menus/toolkit/Timing.h"

#include <utility>

namespace menus {

enum class TransitionState { Hiding = -1, Idle = 0, Showing = 1 };

namespace detail {

template<class Transition>
void startRun(Transition& transition, TransitionState state)
{
    transition.state = state;
    transition.remainingTime = transition.duration;
    transition.delayRemaining = state == TransitionState::Showing ? transition.delayOnShow : transition.delayOnHide;
}

// Counts the delay and then the run down. True when the point is to move, as it does in the step that ends the delay.
template<class Transition>
bool advanceRun(Transition& transition, double seconds)
{
    const double step = limitStep(seconds);
    if (transition.remainingTime <= 0)
        return false;

    if (transition.delayRemaining > 0) {
        if (!countDown(transition.delayRemaining, step))
            return false;
        transition.onDoneDelay(transition);
    }
    countDown(transition.remainingTime, step);
    return true;
}

// The state is cleared before the handler runs, so that the handler may start the next run.
template<class Transition>
void finishRunWhenDue(Transition& transition)
{
    if (transition.remainingTime > 0)
        return;

    const TransitionState ended = std::exchange(transition.state, TransitionState::Idle);
    if (ended == TransitionState::Hiding)
        transition.onDoneHide(transition);
    else if (ended == TransitionState::Showing)
        transition.onDoneShow(transition);
}

} // namespace detail

} // namespace menus
