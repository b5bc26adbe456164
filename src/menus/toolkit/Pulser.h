#pragma once

#include "menus/host/Callback.h"
#include "menus/toolkit/Timing.h"

namespace menus {

// A scale that rises to a peak and falls back, once for each activation.
struct Pulser {
    double initialScale = 1;
    double scale = 2; // the peak
    double duration = 0.66;
    Easing ease = ease::quadIn;

    Callback<void(double scale)> onUpdate;
    Callback<void()> onDone;

    double remainingTime = 0;

    void activate() { remainingTime = duration; }
    bool isActive() const { return remainingTime > 0; }
    void tick(double seconds);
};

} // namespace menus
