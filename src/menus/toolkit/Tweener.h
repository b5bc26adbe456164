#pragma once

#include "menus/host/Callback.h"
#include "menus/toolkit/Timing.h"

namespace menus {

// Moves one value from an initial to a target value, after a start delay.
struct Tweener {
    double initialValue = 0;
    double targetValue = 1;
    double duration = defaultTransitionSeconds;
    double delay = 0;
    Easing ease = ease::quadIn;

    Callback<void(double value)> onUpdate;
    Callback<void()> onPostDelay;
    Callback<void()> onDone;

    double remainingTime = 0;
    double remainingDelay = 0;

    // A running tween starts over, delay included.
    void activate();
    bool isActive() const { return remainingDelay > 0 || remainingTime > 0; }
    void Tick(double seconds);
    void tick(double seconds) { Tick(seconds); }
};

} // namespace menus
